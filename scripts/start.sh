#!/usr/bin/env bash
# Sets up what is missing, builds Skelmar in build/ if needed and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run scripts/start.sh

# The build's output goes to a log; on failure its end is shown.
mkdir -p build
log=build/start.log
quietly() {
    if ! "$@" >>"$log" 2>&1; then
        echo "start: '$*' failed; the last lines of $log:" >&2
        tail -n 20 "$log" >&2
        exit 1
    fi
}
: >"$log"
if [ ! -f build/CMakeCache.txt ]; then
    echo "start: configuring and building in build/ (output in $log)"
    quietly cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKELMAR_TESTS=OFF -DSKELMAR_BENCH=OFF
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # No screen to open the window on: show the example session as text instead.
    quietly cmake --build build -j"$(nproc)" --target skelmar-script
    echo "The Skelmar window needs a graphical display (X11 or Wayland), and there is none here."
    echo "Instead, the example session docs/example.skelmar, played by build/bin/skelmar-script:"
    echo
    exec build/bin/skelmar-script --text docs/example.skelmar
fi
quietly cmake --build build -j"$(nproc)" --target skelmar
exec build/bin/skelmar "$@"
