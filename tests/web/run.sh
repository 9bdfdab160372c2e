#!/usr/bin/env bash
# Runs the browser tests against build-web/site/ (tools/build-web.sh makes it): Debian's
# chromium, headless, driven through puppeteer-core. The npm package is installed once per
# machine into the web cache folder, in a folder named after the lock file; no browser is
# downloaded. YARROWEN_NATIVE_BUILD names the desktop build the screenshot is compared with.
set -euo pipefail
cd "$(dirname "$0")/../.."
cache_root=${YARROWEN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/yarrowen-web}
modules=$cache_root/node-$(sha256sum tests/web/package-lock.json | cut -c1-16)
if [ ! -f "$modules/.complete" ]; then
  rm -rf "$modules"
  mkdir -p "$modules"
  cp tests/web/package.json tests/web/package-lock.json "$modules/"
  (cd "$modules" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund \
    --loglevel=error >/dev/null)
  touch "$modules/.complete"
fi
export NODE_PATH=$modules/node_modules
exec node --test --test-concurrency=1 "${@:-tests/web/}"
