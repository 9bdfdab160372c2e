#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test: a normal build and a
# build with the address and undefined-behaviour sanitizers, both through ctest, then the
# browser version in headless chromium.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh test
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
./build/yarrowen --check-content
(cd build && ctest --output-on-failure -j "$jobs")

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DYARROWEN_SANITIZE=ON \
  -DYARROWEN_WINDOW=OFF
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs")
# The browser version: built (its libraries once per machine), then played in headless
# chromium against the desktop build above.
./tools/build-web.sh
YARROWEN_NATIVE_BUILD=build ./tests/web/run.sh
echo "all tests passed"
