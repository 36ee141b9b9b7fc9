#!/usr/bin/env bash
# Sets up what is missing, builds Skelmar in build/ and runs every test; then
# the browser edition in build-web/: the core's tests as WebAssembly under
# node, and the page in Chromium and Firefox.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test scripts/test.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKELMAR_TESTS=ON -DSKELMAR_BENCH=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"

echo "== the browser edition: the core's tests as WebAssembly, the page in Chromium and Firefox"
scripts/web.sh build --tests >/dev/null
ctest --test-dir build-web --output-on-failure --no-tests=error -j"$(nproc)"
tests/web/run.sh
