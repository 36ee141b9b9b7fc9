#!/usr/bin/env bash
# Installs this folder's pinned packages (Lighthouse; never a browser) and
# prints Lighthouse's scores for the site in build-web/site, mobile and
# desktop, in Debian's Chromium.
# Usage: bench/web/lighthouse.sh
set -euo pipefail
cd "$(dirname "$0")"
export PUPPETEER_SKIP_DOWNLOAD=1 PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
export CHROME_PATH=${CHROME_PATH:-/usr/bin/chromium}
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --ignore-scripts --no-audit --no-fund >/dev/null
fi
exec node lighthouse.mjs
