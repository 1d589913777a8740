#!/usr/bin/env bash
# Plays the web build (scripts/web.sh makes it) in Debian's headless Chromium through the DevTools protocol:
# tests/web/. The browser driver (puppeteer-core) comes from npm and drives the installed Chromium; no
# browser is downloaded.
set -euo pipefail
cd "$(dirname "$0")/.."
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
missing=()
command -v chromium >/dev/null || missing+=(chromium)
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
command -v optipng >/dev/null || missing+=(optipng)
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ -f build-web/page/page-files.json ] || scripts/web.sh

export PUPPETEER_SKIP_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_HEADLESS_SHELL_DOWNLOAD=1
export CHROMIUM=${CHROMIUM:-$(command -v chromium)}
# npm's cache outlives the clone (scripts/cache-root.sh), so a fresh clone installs the driver from it.
source scripts/cache-root.sh
(cd tests/web && npm ci --cache "$cache_root/npm" --prefer-offline --no-audit --no-fund --loglevel=error)
cd tests/web && exec node --test --test-concurrency=1 png.test.mjs page.test.mjs
