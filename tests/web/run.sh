#!/usr/bin/env bash
# Tests the browser build end to end: serves the page folder (default build-web/site) from
# 127.0.0.1 and plays it in Debian's Chromium, headless, driven by playwright-core.
#   tests/web/run.sh [SITE]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
site="$(cd "${1:-$root/build-web/site}" && pwd)"
[ -f "$site/index.html" ] || { echo "no page in $site: run ./web.sh first" >&2; exit 1; }

"$root/web/install-deps.sh" --test

# playwright-core alone, from the lock file; it drives the browser Debian installed.
npm_dir="$root/build-web/npm-test"
if ! cmp -s "$here/package-lock.json" "$npm_dir/package-lock.json" || [ ! -d "$npm_dir/node_modules/playwright-core" ]; then
  rm -rf "$npm_dir"
  mkdir -p "$npm_dir"
  cp "$here/package.json" "$here/package-lock.json" "$npm_dir/"
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix "$npm_dir" --no-audit --no-fund --loglevel=error
fi

chromium="$(command -v chromium || true)"
[ -n "$chromium" ] || { echo "chromium not found: apt-get install chromium" >&2; exit 1; }

export SCHITALKA_SITE="$site"
export SCHITALKA_NODE_MODULES="$npm_dir/node_modules"
export SCHITALKA_CHROMIUM="$chromium"
export SCHITALKA_WEB_OUT="$root/build-web/test"
exec node --test "$here/page.test.mjs"
