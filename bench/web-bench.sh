#!/usr/bin/env bash
# Measures the browser version against a bare SDL2 web program drawing the same size, in one
# headless chromium session: transferred size, first presented frame (cached) and renderer
# CPU on a full board. RATIO=2 measures at a device pixel ratio of 2; CPUS=6-8 keeps the browser
# (not the build) on those cores. Figures: docs/PERFORMANCE.md.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/build-web.sh >/dev/null
# shellcheck source=tools/web/emscripten-env.sh
source tools/web/emscripten-env.sh
cmake --build build-web/cmake --target yarrowen-bare >/dev/null
bare=build-web/bench-site
mkdir -p "$bare"
cp bench/web/index.html build-web/cmake/bare.js build-web/cmake/bare.wasm "$bare/"
# The bare page is kept by the game's own service worker, as the game's page is, so that both
# start from the same caches.
files=(index.html bare.js bare.wasm)
version=$(cd "$bare" && cat "${files[@]}" | sha256sum | cut -c1-16)
list=$(printf '"./", ' && printf '"%s", ' "${files[@]}" | sed 's/, $//')
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|$list|" src/platform/web/site/sw.js >"$bare/sw.js"
for f in "${files[@]}" sw.js; do gzip -9 -n -c "$bare/$f" >"$bare/$f.gz"; done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
./build/yarrowen --script bench/web/full-board.txt --seed 1 --data-dir "$work/data" \
  --config-dir "$work/config" >/dev/null
# The node package the browser tests use, installed by their runner.
cache_root=${YARROWEN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/yarrowen-web}
modules=$cache_root/node-$(sha256sum tests/web/package-lock.json | cut -c1-16)
[ -f "$modules/.complete" ] || ./tests/web/run.sh tests/web/does-not-exist.js >/dev/null 2>&1 || true
pin=()
if [ -n "${CPUS:-}" ]; then pin=(taskset -c "$CPUS"); fi
NODE_PATH=$modules/node_modules "${pin[@]}" node bench/web/bench.js "$bare" "$work/data" \
  "$work/config"
