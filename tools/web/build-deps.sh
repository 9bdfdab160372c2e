#!/usr/bin/env bash
# Builds the libraries the browser version links (SDL2, freetype, SDL2_ttf, SDL2_image, zlib)
# with emscripten
# from Debian's source packages, once per machine: they go into a cache folder named after
# the compiler's and the packages' versions, so a later build finds them there.
# Prints the folder (a prefix with include/ and lib/) on its last line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache_root=${YARROWEN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/yarrowen-web}

version_of() { dpkg-query -W -f='${Version}' "$1"; }
emscripten_version=$(version_of emscripten)
sdl_version=$(version_of libsdl2-dev)
freetype_version=$(version_of libfreetype-dev)
ttf_version=$(version_of libsdl2-ttf-dev)
image_version=$(version_of libsdl2-image-dev)
zlib_version=$(version_of zlib1g-dev)
recipe=$(sha256sum "$0" | cut -c1-12)
key=$(printf '%s\n' "$emscripten_version" "$sdl_version" "$freetype_version" "$ttf_version" \
  "$image_version" "$zlib_version" "$recipe" | sha256sum | cut -c1-16)
prefix=$cache_root/deps-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# shellcheck source=tools/web/emscripten-env.sh
source "$here/emscripten-env.sh"
work=$(mktemp -d "$cache_root/.deps-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
jobs=${YARROWEN_WEB_JOBS:-$(nproc)}

# Debian's source packages, through a source entry made from the machine's own one.
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
  src_list=/etc/apt/sources.list.d/yarrowen-web-src.sources
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
    "${sudo_cmd[@]}" tee "$src_list" >/dev/null
  "${sudo_cmd[@]}" apt-get update -qq
fi
fetch() {  # the source package at the installed version, else the one on offer
  (cd "$work" && { apt-get source -qq "$1=$2" >/dev/null 2>&1 || apt-get source -qq "$1" >/dev/null; })
}
fetch libsdl2 "$sdl_version"
fetch freetype "$freetype_version"
fetch libsdl2-ttf "$ttf_version"
fetch libsdl2-image "$image_version"
fetch zlib "$zlib_version"
sdl_src=$(find "$work" -maxdepth 1 -type d -name 'libsdl2-2*' | head -1)
freetype_src=$(find "$work" -maxdepth 1 -type d -name 'freetype-2*' | head -1)
ttf_src=$(find "$work" -maxdepth 1 -type d -name 'libsdl2-ttf-2*' | head -1)
image_src=$(find "$work" -maxdepth 1 -type d -name 'libsdl2-image-2*' | head -1)
zlib_src=$(find "$work" -maxdepth 1 -type d -name 'zlib-1*' | head -1)

# SDL's browser window keeps its pixels red first, as the canvas does; a page that shows them
# itself may ask for the desktop's layout instead (blue first), which the game's own drawing
# writes directly and SDL blends without converting (the hint is the game's own).
frame=$sdl_src/src/video/emscripten/SDL_emscriptenframebuffer.c
sed -i 's|const Uint32 surface_format = SDL_PIXELFORMAT_BGR888;|const Uint32 surface_format = SDL_GetHintBoolean("YARROWEN_FRAMEBUFFER_XRGB", SDL_FALSE) ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_BGR888;|' "$frame"
grep -q YARROWEN_FRAMEBUFFER_XRGB "$frame" || { echo "SDL's browser window is not as expected" >&2; exit 1; }

stage=$work/prefix
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$stage"
  -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_FIND_ROOT_PATH="$stage" -DCMAKE_C_FLAGS=-O2)
build() {  # source folder, then its own options
  local src=$1
  shift
  emcmake cmake -S "$src" -B "$src/build-web" "${common[@]}" "$@" >"$work/$(basename "$src").log" 2>&1 ||
    { tail -40 "$work/$(basename "$src").log" >&2; exit 1; }
  cmake --build "$src/build-web" -j "$jobs" >>"$work/$(basename "$src").log" 2>&1 ||
    { tail -40 "$work/$(basename "$src").log" >&2; exit 1; }
  cmake --install "$src/build-web" >>"$work/$(basename "$src").log" 2>&1
}
# zlib (the save as text, and freetype's compressed fonts) is a handful of C files: compiled
# as they are, first.
echo "Building zlib for the browser" >&2
(
  cd "$zlib_src"
  for c in adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil; do
    emcc -O2 -c "$c.c" -o "$c.o"
  done
  mkdir -p "$stage/lib" "$stage/include"
  emar rcs "$stage/lib/libz.a" ./*.o
  cp zlib.h zconf.h "$stage/include/"
) >"$work/zlib.log" 2>&1 || { tail -40 "$work/zlib.log" >&2; exit 1; }
echo "Building SDL2 for the browser (once per machine)" >&2
build "$sdl_src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
  -DSDL_THREADS=OFF
echo "Building freetype for the browser" >&2
build "$freetype_src" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR="$stage/include" \
  -DZLIB_LIBRARY="$stage/lib/libz.a" -DBUILD_SHARED_LIBS=OFF
echo "Building SDL2_ttf for the browser" >&2
build "$ttf_src" -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF
# Only what the house advert's clips need: GIF, read by SDL2_image's own code.
echo "Building SDL2_image for the browser" >&2
build "$image_src" -DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_GIF=ON
touch "$stage/.complete"
rm -rf "$prefix"
mv "$stage" "$prefix"
echo "$prefix"
