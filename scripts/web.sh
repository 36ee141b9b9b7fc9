#!/usr/bin/env bash
# Skelmar in the browser: sets up what is missing, builds the core as
# WebAssembly and the site in build-web/, and serves the site on
# http://127.0.0.1:8080/ (another port with --port N) until stopped.
# Usage: scripts/web.sh [build] [--port N] [--tests]
#   build    only build; the last line printed is the site's folder
#   --tests  also build the core's tests for WebAssembly (ctest runs them
#            under node)
set -euo pipefail
cd "$(dirname "$0")/.."

serve=1
port=8080
tests=()
while [ $# -gt 0 ]; do
    case "$1" in
        build) serve=0 ;;
        --port) [ $# -ge 2 ] || { echo "web.sh: --port needs a number" >&2; exit 2; }
                port=$2; shift ;;
        --port=*) port=${1#--port=} ;;
        --tests) tests=(-DSKELMAR_TESTS=ON) ;;
        -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "usage: $0 [build] [--port N] [--tests]" >&2; exit 2 ;;
    esac
    shift
done
case "$port" in
    ''|*[!0-9]*) echo "web.sh: --port needs a number, not '$port'" >&2; exit 2 ;;
esac

scripts/deps.sh web scripts/web.sh

# Emscripten's optimiser loads Debian's acorn from here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f build-web/CMakeCache.txt ] && [ ${#tests[@]} -eq 0 ]; then
    tests=(-DSKELMAR_TESTS=OFF)
fi
preset=web
[ "${SKELMAR_CI:-}" != 1 ] || preset=ci-web
# node runs the tests itself: emcmake's emulator flag is one Node 20 refuses.
cmake --preset "$preset" -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" "${tests[@]}" >/dev/null
cmake --build --preset "$preset" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >&2

site=$(pwd)/build-web/site
if [ $serve -eq 0 ]; then
    echo "$site"
    exit 0
fi
exec node scripts/serve.mjs "$site" --port "$port"
