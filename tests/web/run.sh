#!/usr/bin/env bash
# The page's tests: installs the pinned test packages (never a browser) and
# runs them against the site in build-web/site and the driver in build/bin,
# in Debian's Chromium and Firefox ESR, headless and offline.
# Usage: tests/web/run.sh [node --test options]
set -euo pipefail
cd "$(dirname "$0")"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --ignore-scripts --no-audit --no-fund >/dev/null
fi
exec node --test "$@" serve.test.mjs modules.test.mjs page.test.mjs chromium.test.mjs i18n.test.mjs phone.test.mjs speech.test.mjs
