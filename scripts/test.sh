#!/usr/bin/env bash
# Sets up what is missing, builds Skelmar in build/ and runs every test; then
# the browser edition in build-web/: the core's tests as WebAssembly under
# node, and the page in Chromium and Firefox. Ends by listing the tests that
# were skipped, with their reasons.
# With SKELMAR_CI=1 (.ci/run) warnings are errors (the ci presets) and a test
# that cannot run for a missing package or tool fails instead of skipping.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test scripts/test.sh
preset=default
[ "${SKELMAR_CI:-}" != 1 ] || preset=ci
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
# The browser edition is built before the tests run: the native dump tests
# compare its driver's output with the native driver's.
scripts/web.sh build --tests >/dev/null
ctest --preset default -j"$(nproc)" --output-junit junit.xml

echo "== the browser edition: the core's tests as WebAssembly, the page in Chromium and Firefox"
ctest --preset web -j"$(nproc)" --output-junit junit.xml
tests/web/run.sh | tee build-web/page-tests.tap

scripts/skipped.sh build/junit.xml build-web/junit.xml build-web/page-tests.tap
