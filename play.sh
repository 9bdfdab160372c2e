#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and starts it. Extra arguments go to the game.
# `./play.sh --web` builds the browser version instead and serves it on http://127.0.0.1:8080/
# (YARROWEN_WEB_PORT for another port) until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
  ./tools/install-deps.sh web
  ./tools/build-web.sh
  port=${YARROWEN_WEB_PORT:-8080}
  echo "Serving Yarrowen at http://127.0.0.1:$port/ (Ctrl+C stops it)"
  exec python3 tools/web/serve.py build-web/site --port "$port"
fi
./tools/install-deps.sh play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build --target yarrowen yarrowen-save
exec ./build/yarrowen "$@"
