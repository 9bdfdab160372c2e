#!/usr/bin/env bash
# Builds the browser version into build-web/site/ (index.html and what it loads). The
# libraries it links are built first, once per machine, into a cache folder named after
# their versions ($YARROWEN_WEB_CACHE, else ~/.cache/yarrowen-web); the game's own build in
# build-web/cmake is incremental. The page's icons are painted by the desktop build's game
# ($YARROWEN_NATIVE_BUILD, else build/).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${YARROWEN_WEB_JOBS:-$(nproc)}
deps=$(./tools/web/build-deps.sh | tail -1)
# Other checkouts on the machine may be building with other versions at this moment: only
# libraries no build has used for a week are removed.
touch "$deps"
find "$(dirname "$deps")" -maxdepth 1 -name 'deps-*' ! -path "$deps" -mtime +7 \
  -exec rm -rf {} +
# shellcheck source=tools/web/emscripten-env.sh
source tools/web/emscripten-env.sh

emcmake cmake -S . -B build-web/cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DYARROWEN_WEB_DEPS="$deps" >build-web.configure.log 2>&1 ||
  { cat build-web.configure.log >&2; exit 1; }
rm -f build-web.configure.log
cmake --build build-web/cmake -j "$jobs"

native=${YARROWEN_NATIVE_BUILD:-build}
if [ ! -f "$native/build.ninja" ]; then
  cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$native" --target yarrowen yarrowen-texts >/dev/null

site=build-web/site
mkdir -p "$site"
copy() {  # only what changed, so the service worker's version moves only then
  cmp -s "$1" "$2" 2>/dev/null || cp "$1" "$2"
}
copy src/platform/web/site/manifest.webmanifest "$site/manifest.webmanifest"
for f in loader.js page.css page.js page-texts.js storage.js; do  # in index.html now
  rm -f "$site/$f" "$site/$f.gz"
done
for f in game.js game.wasm game.data; do
  copy "build-web/cmake/$f" "$site/$f"
done
# The page's own words in every language, before the game and its catalogues have loaded.
texts=$(mktemp)
trap 'rm -f "$texts"' EXIT
"$native/yarrowen-texts" --content content --page-texts src/platform/web/site/page.js >"$texts"
# The page's own scripts and styles go into index.html itself, asked for by no request of their
# own (each would wait for its turn at the service worker's cache while the page stands): the
# styles, the loader (first, so the game's files are on their way while the rest of the page is
# read; it counts the data's bytes against their number, written in here), the page's words
# and the page's script.
awk -v loader=src/platform/web/site/loader.js -v styles=src/platform/web/site/page.css \
  -v texts="$texts" -v page=src/platform/web/site/page.js \
  -v data_bytes="$(stat -c %s "$site/game.data")" '
  function put(file, tag) {
    print "<" tag ">"
    while ((getline line <file) > 0) {
      if (tag == "script") gsub("</", "<\\/", line)  # a text could hold "</script>"
      gsub("@DATA_BYTES@", data_bytes, line)
      print line
    }
    close(file)
    print "</" tag ">"
  }
  /<script src="loader.js"><\/script>/ { put(loader, "script"); next }
  /<script src="page-texts.js"><\/script>/ { put(texts, "script"); next }
  /<script src="page.js"><\/script>/ { put(page, "script"); next }
  /<link rel="stylesheet" href="page.css">/ { put(styles, "style"); next }
  { print }' src/platform/web/site/index.html >"$site/index.html.new"
copy "$site/index.html.new" "$site/index.html"
rm -f "$site/index.html.new"
# The icons: the window's, painted by the desktop build as for the desktop's icon theme.
icons=$(mktemp -d)
trap 'rm -rf "$icons" "$texts"' EXIT
"$native/yarrowen" --paint-icons "$icons" --icon-size 32 192 512 >/dev/null
for size in 32 192 512; do
  copy "$icons/${size}x${size}/apps/yarrowen.png" "$site/icon-$size.png"
done
copy "$site/icon-32.png" "$site/favicon.ico"  # what browsers ask for by themselves (a PNG)

# The service worker keeps exactly these files, under a name that changes with any of them.
files=(index.html manifest.webmanifest game.js game.wasm game.data icon-32.png icon-192.png
  icon-512.png favicon.ico)
version=$(cd "$site" && cat "${files[@]}" | sha256sum | cut -c1-16)
list=$(printf '"./", ' && printf '"%s", ' "${files[@]}" | sed 's/, $//')
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|$list|" src/platform/web/site/sw.js >"$site/sw.js.new"
copy "$site/sw.js.new" "$site/sw.js"
rm -f "$site/sw.js.new"
# What a web host would send compressed.
for f in index.html manifest.webmanifest sw.js game.js game.wasm game.data; do
  if [ ! -f "$site/$f.gz" ] || [ "$site/$f" -nt "$site/$f.gz" ]; then
    gzip -9 -n -c "$site/$f" >"$site/$f.gz"
  fi
done
echo "The browser version is in $site/"
