#!/usr/bin/env bash
# Configures and builds into ./build (or $BUILD_DIR).
#   BUILD_TYPE   CMake build type (RelWithDebInfo)
#   DEBUG_INFO   debug information level: 1 for line tables only (a third cheaper); empty for the build type's
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DULVENRA_DEBUG_INFO="${DEBUG_INFO:-}" "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
