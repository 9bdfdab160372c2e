#!/usr/bin/env bash
# The game's window against a bare SDL2 program (bench/baseline) drawing a window of the same
# size, side by side in one run under Xvfb with the software framebuffer, on three screens:
#   800x1100   the window at 1:1 (540x960, as kept in the preferences): CPU time per wall second
#              at 60 frames a second with a full board and at 30 with the power saver, the first
#              presented frame of a returning player and of a first start (empty folders, the
#              window the game picks), peak memory; each CPU row also with its first 2 s left out
#   1280x1024  the window the game picks on that screen (518x921, scaled down): CPU at 60, memory
#   1080x1920  a 1080x1920 window (a high-DPI or large screen): CPU at 60, memory
# Usage: bench/window-bench.sh [BUILD_DIR] [SECONDS] [DISPLAY_NUMBER] [first]
#   first: only the two first-frame rows (a quick look while working on the start)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
seconds=${2:-10}
display=${3:-}
only=${4:-}
game=$build/yarrowen
save=$build/yarrowen-save
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for tool in xvfb-run /usr/bin/time; do
  command -v "$tool" > /dev/null || { echo "needs $tool"; exit 2; }
done
[ -x "$game" ] || { echo "no game binary at $game"; exit 2; }

c++ -O2 -std=c++17 "$here/baseline/baseline.cpp" $(pkg-config --cflags --libs sdl2 SDL2_ttf) \
  -o "$work/baseline"

# A full board: 150 game seconds of spawning with nobody merging.
"$game" --headless --seconds 150 --data-dir "$work/full" --config-dir "$work/full-config" > /dev/null
cp -r "$work/full" "$work/saver"
cp -r "$work/full-config" "$work/saver-config"
"$save" set "$work/saver/Yarrowen1/saveData.txt" powerSaver --int 1 > /dev/null

cat > "$work/inner.sh" << 'INNER'
#!/usr/bin/env bash
set -euo pipefail
work=$1 game=$2 seconds=$3 screen=$4 only=${5:-}
export SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
# One cache for every save, as one player's machine has; a first start has its own, empty.
# No spaces in the paths.
gameargs() {
  local cache=$work/cache
  [ "$1" = fresh ] && cache=$work/fresh-cache
  echo "$game --data-dir $work/$1 --config-dir $work/$1-config --cache-dir $cache"
}

# A copy of a prepared folder, its window kept at WIDTHxHEIGHT in the top left corner.
folder() {  # folder FROM TO WIDTHxHEIGHT
  rm -rf "$work/$2" "$work/$2-config"
  cp -r "$work/$1" "$work/$2"
  cp -r "$work/$1-config" "$work/$2-config"
  local w=${3%x*} h=${3#*x}
  sed -i "1s/^{/{\"windowX\": {\"int\": 0}, \"windowY\": {\"int\": 0}, \"windowWidth\": {\"int\": $w}, \"windowHeight\": {\"int\": $h}, \"windowFullScreen\": {\"int\": 0},/" \
    "$work/$2-config/preferences.json"
}
# The size the game's window was left at, as its preferences say.
kept_size() {
  local prefs=$work/$1-config/preferences.json
  echo "$(grep -A1 '"windowWidth"' "$prefs" | grep -o '[0-9]*' | tail -1)x$(grep -A1 '"windowHeight"' "$prefs" | grep -o '[0-9]*' | tail -1)"
}
# The player has started the game before: what it keeps between starts (the music loop and the
# pictures painted at this window's size) is there.
warm() { timeout -s TERM 3 $(gameargs "$1") > /dev/null 2>&1 || true; }

first_frame() {  # median of 5 starts, in milliseconds; with FRESH set, each from empty folders
  local runs=()
  for i in 1 2 3 4 5; do
    [ -n "${FRESH:-}" ] && rm -rf "$work/fresh" "$work/fresh-config" "$work/fresh-cache"
    local start line="" pid
    start=$(date +%s%6N)
    YARROWEN_REPORT_FIRST_FRAME=1 "$@" > "$work/first.txt" 2> /dev/null &
    pid=$!
    for _ in $(seq 400); do
      line=$(grep -m1 "first frame presented" "$work/first.txt" || true)
      [ -n "$line" ] && break
      sleep 0.05
    done
    kill -TERM "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    runs+=($(( (${line##* } - start) / 1000 )))
    sleep 0.3
  done
  printf '%s\n' "${runs[@]}" | sort -n | sed -n 3p
}

measure() {  # CPU seconds per wall second and peak memory in MB
  /usr/bin/time -f "%U %S %e %M" -o "$work/time.txt" timeout -s TERM "$seconds" "$@" \
    > /dev/null 2>&1 || true
  # A run that ended early (the game did not start) says so instead of a ratio.
  tail -1 "$work/time.txt" | awk -v s="$seconds" \
    '{ if ($3 < 0.8 * s) print "failed failed"; else printf "%.3f %.1f\n", ($1 + $2) / $3, $4 / 1024 }'
}

# The same CPU per wall second with the start left out: from 2 s after the start to the end,
# summed over the process' threads. The start is measured on its own by the first-frame rows.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2> /dev/null | awk '{ s += $1 } END { print s + 0 }'; }
steady() {
  "$@" > /dev/null 2>&1 &
  local pid=$! a b t0 t1
  sleep 2
  a=$(cpu_ns "$pid") t0=$(date +%s%N)
  sleep $((seconds - 2))
  b=$(cpu_ns "$pid") t1=$(date +%s%N)
  kill -TERM "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  awk -v c=$((b - a)) -v w=$((t1 - t0)) -v a="$a" \
    'BEGIN { if (a == 0) print "failed"; else printf "%.3f\n", c / w }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf (b > 0 ? "%.2f" : "-"), a / b }'; }
row() {  # row NAME BARE GAME [RATIO]
  printf '%-46s %10s %10s %7s\n' "$1" "$2" "$3" "${4:-}"
}
cpu_row() {  # cpu_row NAME FOLDER FPS SIZE
  local b g bmem gmem
  read -r b bmem <<< "$(measure "$work/baseline" "$3" "${4%x*}" "${4#*x}")"
  read -r g gmem <<< "$(measure $(gameargs "$2"))"
  row "$1" "$b" "$g" "$(ratio "$g" "$b")"
  b=$(steady "$work/baseline" "$3" "${4%x*}" "${4#*x}")
  g=$(steady $(gameargs "$2"))
  row "  the same after the first 2 s" "$b" "$g" "$(ratio "$g" "$b")"
  row "  peak memory (MB)" "$bmem" "$gmem"
}

case $screen in
  800x1100)
    folder full one 540x960
    folder saver one-saver 540x960
    warm one
    warm one-saver
    bf=$(first_frame "$work/baseline" 60 540 960)
    gf=$(first_frame $(gameargs one))
    row "first frame, returning player, 540x960 (ms)" "$bf" "$gf" "$(ratio "$gf" "$bf")"
    # A first start: nothing kept, the window the game picks on this screen.
    warm fresh
    size=$(kept_size fresh)
    bf=$(first_frame "$work/baseline" 60 "${size%x*}" "${size#*x}")
    gf=$(FRESH=1 first_frame $(gameargs fresh))
    row "first frame, first start, $size (ms)" "$bf" "$gf" "$(ratio "$gf" "$bf")"
    [ "$only" = first ] && exit 0
    cpu_row "CPU s per wall s, 60 fps, 540x960 (1:1)" one 60 540x960
    cpu_row "CPU s per wall s, 30 fps (power saver), 540x960" one-saver 30 540x960
    ;;
  1280x1024)
    rm -rf "$work/picked" "$work/picked-config"
    cp -r "$work/full" "$work/picked"
    cp -r "$work/full-config" "$work/picked-config"
    warm picked
    size=$(kept_size picked)
    cpu_row "CPU s per wall s, 60 fps, $size on 1280x1024" picked 60 "$size"
    ;;
  1080x1920)
    folder full large 1080x1920
    warm large
    cpu_row "CPU s per wall s, 60 fps, 1080x1920" large 60 1080x1920
    ;;
esac
INNER
chmod +x "$work/inner.sh"
printf '%-46s %10s %10s %7s\n' "" baseline game ratio
screens=(800x1100 1280x1024 1080x1920)
[ "$only" = first ] && screens=(800x1100)
for screen in "${screens[@]}"; do
  server=(-a)
  [ -n "$display" ] && server=(-n "$display")
  sleep 1  # the last screen's server lets go of its display
  xvfb-run "${server[@]}" -e "$work/xvfb.log" -s "-screen 0 ${screen}x24" \
    "$work/inner.sh" "$work" "$game" "$seconds" "$screen" "$only" || { cat "$work/xvfb.log"; exit 1; }
done
