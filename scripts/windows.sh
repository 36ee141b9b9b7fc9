#!/usr/bin/env bash
# Skelmar for Windows: cross-builds the programs with mingw-w64 in
# build-windows/ (the `windows` preset), statically linked, so that they need
# only Windows' own DLLs; then starts the window under wine.
# Installs nothing: scripts/deps.sh windows names what it needs.
# Usage: scripts/windows.sh [build] [--tests]
#   build    only build; the last line printed is the folder holding
#            skelmar.exe and skelmar-script.exe
#   --tests  also build the core's tests (ctest --test-dir build-windows runs
#            them under wine)
set -euo pipefail
cd "$(dirname "$0")/.."

run=1
tests=()
while [ $# -gt 0 ]; do
    case "$1" in
        build) run=0 ;;
        --tests) tests=(-DSKELMAR_TESTS=ON) ;;
        -h|--help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "usage: $0 [build] [--tests]" >&2; exit 2 ;;
    esac
    shift
done

if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 &&
   ! command -v x86_64-w64-mingw32-g++ >/dev/null 2>&1; then
    echo "windows.sh: mingw-w64 is not installed; scripts/deps.sh windows installs it" >&2
    exit 1
fi
cmake --preset windows "${tests[@]}" >/dev/null
cmake --build --preset windows -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >&2

bin=$(pwd)/build-windows/bin
for program in skelmar.exe skelmar-script.exe; do
    [ -f "$bin/$program" ] || { echo "windows.sh: $program was not built" >&2; exit 1; }
done
if [ $run -eq 0 ]; then
    echo "$bin"
    exit 0
fi
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine64" ] || { echo "windows.sh: wine is not installed; scripts/deps.sh windows installs it" >&2; exit 1; }
exec "$wine64" "$bin/skelmar.exe"
