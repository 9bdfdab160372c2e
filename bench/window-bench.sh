#!/usr/bin/env bash
# The game's window against a bare SDL2 program (bench/baseline), side by side in one run
# under Xvfb with the software framebuffer: time from process start to the first presented
# frame, peak memory, and CPU time per wall second at 60 frames a second with a full board
# and at 30 with the power saver. Usage: bench/window-bench.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
seconds=${2:-10}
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
"$save" set "$work/saver/Yarrowen1/saveData.txt" powerSaver --int 1 > /dev/null

cat > "$work/inner.sh" << 'INNER'
#!/usr/bin/env bash
set -euo pipefail
work=$1 game=$2 seconds=$3
export SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
# One cache for both saves, as one player's machine has. No spaces in the paths.
gameargs() { echo "$game --data-dir $work/$1 --config-dir $work/$1-config --cache-dir $work/cache"; }

first_frame() {  # median of 5 starts, in milliseconds
  local runs=()
  for i in 1 2 3 4 5; do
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
  tail -1 "$work/time.txt" | awk '{printf "%.3f %.1f\n", ($1 + $2) / $3, $4 / 1024}'
}

# The player has started the game before: what it keeps between starts (the music loop and
# the painted pictures) is in the cache.
timeout -s TERM 3 $(gameargs full) > /dev/null 2>&1 || true
bf=$(first_frame "$work/baseline")
gf=$(first_frame $(gameargs full))
read -r b60 bmem <<< "$(measure "$work/baseline" 60)"
read -r g60 gmem <<< "$(measure $(gameargs full))"
read -r b30 _ <<< "$(measure "$work/baseline" 30)"
read -r g30 gmem30 <<< "$(measure $(gameargs saver))"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf (b > 0 ? "%.2f" : "-"), a / b }'; }
printf '%-34s %10s %10s %7s\n' "" baseline game ratio
printf '%-34s %10s %10s %7s\n' "first presented frame (ms)" "$bf" "$gf" "$(ratio "$gf" "$bf")"
printf '%-34s %10s %10s\n' "peak memory, 60 fps (MB)" "$bmem" "$gmem"
printf '%-34s %10s %10s %7s\n' "CPU s per wall s, 60 fps" "$b60" "$g60" "$(ratio "$g60" "$b60")"
printf '%-34s %10s %10s %7s\n' "CPU s per wall s, 30 fps" "$b30" "$g30" "$(ratio "$g30" "$b30")"
printf '%-34s %10s %10s\n' "game 30 fps / game 60 fps" "" "$(ratio "$g30" "$g60")"
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 800x1100x24" "$work/inner.sh" "$work" "$game" "$seconds"
