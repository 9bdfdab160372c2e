#!/usr/bin/env bash
# Installs the Debian packages (only those missing) of a set: "play" what the game needs to
# build and run, "test" that and what the tests, benchmarks, window tests and the package
# checks need. Usage: tools/install-deps.sh play|test
set -euo pipefail
play=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
  nlohmann-json3-dev libfmt-dev libcli11-dev libcurl4-openssl-dev libnotify-dev libdw-dev zlib1g-dev
)
tests=(
  libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev libcpp-httplib-dev
  xvfb xdotool desktop-file-utils appstream dpkg-dev file
)
case "${1:-}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${tests[@]}") ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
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
