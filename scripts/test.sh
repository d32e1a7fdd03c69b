#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test without a display.
#   scripts/test.sh [ctest arguments]              the build in ./build (or $BUILD_DIR)
#   scripts/test.sh --sanitize [ctest arguments]   the whole project and its tests built with AddressSanitizer
#                                                  (leaks on) and UndefinedBehaviorSanitizer, in ./build-sanitize
#                                                  (or $SANITIZE_BUILD_DIR), every test run under them
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize=OFF
benchmarks=ON
if [ "${1:-}" = --sanitize ]; then
    sanitize=ON
    benchmarks=OFF  # never run by the tests
    shift
    export BUILD_DIR="${SANITIZE_BUILD_DIR:-${BUILD_DIR:-build}-sanitize}"
fi
scripts/install-deps.sh
scripts/build.sh -DULVENRA_SANITIZE="$sanitize" -DULVENRA_BENCHMARKS="$benchmarks"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)" "$@"
