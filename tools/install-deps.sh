#!/usr/bin/env bash
# Installs the Debian packages (only those missing) of a set: "play" what the game needs to
# build and run, "web" that and what the browser version needs to build and be served, "test"
# all of it and what the tests, benchmarks, window tests, browser tests and the package
# checks need. Usage: tools/install-deps.sh play|web|test
set -euo pipefail
play=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
  nlohmann-json3-dev libfmt-dev libcli11-dev libcurl4-openssl-dev libnotify-dev libdw-dev zlib1g-dev
)
# The browser version: the compiler and its server.
web=(emscripten python3)
tests=(
  libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev libcpp-httplib-dev
  xvfb xdotool desktop-file-utils appstream dpkg-dev file
  chromium imagemagick faketime
)
case "${1:-}" in
  play) packages=("${play[@]}") ;;
  web) packages=("${play[@]}" "${web[@]}") ;;
  test)
    packages=("${play[@]}" "${web[@]}" "${tests[@]}")
    # The browser tests' node and npm may come from elsewhere than Debian's packages: only a
    # missing command is installed (Debian's npm would clash with another node).
    command -v node >/dev/null 2>&1 || packages+=(nodejs)
    command -v npm >/dev/null 2>&1 || packages+=(npm)
    ;;
  *) echo "usage: $0 play|web|test" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
