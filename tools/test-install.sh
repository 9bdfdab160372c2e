#!/usr/bin/env bash
# Installs the build into a scratch prefix and plays it as an installed game: from /, with the
# source tree (and the build folder in it) hidden, so that nothing can be found through them.
# Then builds the .deb and plays the programs unpacked from it the same way.
# Usage: tools/test-install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CACHE_HOME=$work/cache

# A mount namespace of its own hides the tree from this test alone; without one the test
# cannot show anything and is skipped.
hide=(unshare -m)
"${hide[@]}" true 2> /dev/null || hide=(unshare -rm)
"${hide[@]}" true 2> /dev/null || { echo "cannot hide the source tree (no unshare)"; exit 77; }

# Runs a shell line with the source tree hidden, from /.
hidden() {
  "${hide[@]}" bash -c "mount -t tmpfs tmpfs '$source' && cd / && $1"
}

# Plays the programs of a prefix: version, content, a headless minute, the save it wrote.
play() {
  local bin=$1 data=$work/data-$2
  hidden "'$bin/yarrowen' --version" | grep -q "^yarrowen [0-9.]* (commit "
  hidden "'$bin/yarrowen' --check-content --data-dir '$data' --config-dir '$data'"
  hidden "'$bin/yarrowen' --headless --seconds 60 --data-dir '$data' --config-dir '$data'"
  hidden "'$bin/yarrowen-save' validate '$data/Yarrowen1/saveData.txt'"
  hidden "'$bin/yarrowen-save' --version" | grep -q "^yarrowen-save "
  hidden "'$bin/yarrowen-balance' --minutes 1 > /dev/null" || [ $? -eq 1 ]
  # Each log line starts with its time and level.
  head -1 "$data/yarrowen.log" | grep -q "^[0-9-]* [0-9:.]* INFO  yarrowen [0-9.]* (commit "
  if hidden "ls '$source/content'" > /dev/null 2>&1; then
    echo "the source tree was not hidden"
    exit 1
  fi
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > /dev/null
for file in share/applications/yarrowen.desktop share/metainfo/org.yarrowen.yarrowen.metainfo.xml \
  share/icons/hicolor/scalable/apps/yarrowen.svg share/icons/hicolor/16x16/apps/yarrowen.png \
  share/icons/hicolor/512x512/apps/yarrowen.png share/man/man6/yarrowen.6 \
  share/man/man6/yarrowen-save.6 share/man/man6/yarrowen-balance.6 share/doc/yarrowen/LICENSE \
  share/doc/yarrowen/NOTICE; do
  [ -s "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/yarrowen.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.yarrowen.yarrowen.metainfo.xml"
play "$prefix/bin" prefix
echo "installed into a scratch prefix: plays from / with the source tree hidden"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/deb" > "$work/cpack.log") ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/deb/yarrowen_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libcurl4 libnotify4 libsdl2-image-2.0-0 libsdl2-2.0-0 libsdl2-ttf-2.0-0 \
  fonts-dejavu-core; do
  grep -q "$needed" <<< "$depends" || { echo "the package does not depend on $needed"; exit 1; }
done
dpkg-deb -x "$deb" "$work/root"
play "$work/root/usr/bin" deb
echo "$(basename "$deb") depends on: $depends"
echo "unpacked from the package: plays from / with the source tree hidden"
