#!/usr/bin/env bash
# Sets up what is missing, builds Skelmar in build/ if needed and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKELMAR_TESTS=OFF -DSKELMAR_BENCH=OFF
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # No screen to open the window on: play the example session instead.
    cmake --build build -j"$(nproc)" --target skelmar-script
    echo "No display; playing docs/example.skelmar through build/bin/skelmar-script:"
    exec build/bin/skelmar-script < docs/example.skelmar
fi
cmake --build build -j"$(nproc)" --target skelmar
exec build/bin/skelmar "$@"
