#!/usr/bin/env bash
# Runs the Windows build's own tests (the core's, built with mingw-w64) under
# wine. Usage: wine_ctest.sh WINDOWS_BUILD_DIR MISSING
set -euo pipefail
dir=$1 missing=$2
# shellcheck source-path=SCRIPTDIR source=../support/need.sh
. "$(dirname "$0")/../support/need.sh"
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine64" ] || cannot_run "wine64 is not installed (Debian's wine and wine64)"
[ -f "$dir/CTestTestfile.cmake" ] || cannot_run "$missing, so $dir was not built"
# The prefix's first start takes seconds: done before the tests' own timeouts.
export WINEPREFIX=$dir/wine WINEDEBUG=-all
# One wine server for all the tests (started anew, to stay until the end):
# one that ends as the next test starts drops that client ("wine client
# error").
wineserver -k 2>/dev/null || true
wineserver -w
wineserver -p
"$wine64" wineboot -i >/dev/null 2>&1 || true
trap 'wineserver -k 2>/dev/null' EXIT
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j4
