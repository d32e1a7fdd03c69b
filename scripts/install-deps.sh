#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and test.
# Quick when everything is already there.
set -euo pipefail

packages=(qt6-base-dev libqt6sql6-sqlite libsqlite3-dev libzip-dev zlib1g-dev cmake make g++ pkg-config ccache
          fonts-dejavu-core fonts-liberation)
# Tahoma, Tahoma Bold and MS Sans Serif made to the Windows metrics (loaded from /usr/share/wine/fonts/).
packages+=(fonts-wine)
# Qt's own texts (dialog buttons, file dialogs, window menus) in Turkish.
packages+=(qt6-translations-l10n)
if [ "${WITH_XVFB:-0}" = 1 ]; then packages+=(xvfb xauth); fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
