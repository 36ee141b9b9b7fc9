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
WINEPREFIX=$dir/wine WINEDEBUG=-all "$wine64" wineboot -i >/dev/null 2>&1 || true
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j4
