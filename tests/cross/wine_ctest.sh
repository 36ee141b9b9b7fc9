#!/usr/bin/env bash
# Runs the Windows build's own tests (the core's, built with mingw-w64) under
# wine. Usage: wine_ctest.sh WINDOWS_BUILD_DIR MISSING
set -euo pipefail
dir=$1 missing=$2
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine64" ] || { echo "skipped: wine64 is not installed (Debian's wine and wine64)"; exit 77; }
[ -f "$dir/CTestTestfile.cmake" ] || { echo "skipped: $missing, so $dir was not built"; exit 77; }
# The prefix's first start takes seconds: done before the tests' own timeouts.
WINEPREFIX=$dir/wine WINEDEBUG=-all "$wine64" wineboot -i >/dev/null 2>&1 || true
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j4
