# Sourced by the browser build's scripts: Debian's emscripten with a writable cache (its
# packaged one is read-only) and the JavaScript modules its optimiser needs.
cache_root=${YARROWEN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/yarrowen-web}
mkdir -p "$cache_root"
em_cache=$cache_root/emcache-$(dpkg-query -W -f='${Version}' emscripten)
if [ ! -f "$em_cache/.copied" ]; then
  rm -rf "$em_cache"
  mkdir -p "$em_cache"
  cp -r /usr/share/emscripten/cache/. "$em_cache/"
  touch "$em_cache/.copied"
fi
export EM_CACHE=$em_cache
export NODE_PATH=/usr/share/nodejs
