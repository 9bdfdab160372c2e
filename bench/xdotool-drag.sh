#!/usr/bin/env bash
# A real mouse drag in a real window: plays 16 seconds headless (three equal items appear),
# opens the game under Xvfb, drags slot 0 onto slot 1 with xdotool, closes the window and
# checks in the save that the two became one item of the next level.
# Usage: bench/xdotool-drag.sh [BUILD_DIR]
set -euo pipefail
build=${1:-$(dirname "$0")/../build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/yarrowen" --headless --seconds 16 --data-dir "$work/d" --config-dir "$work/c" > /dev/null
before=$("$build/yarrowen-save" get "$work/d/Yarrowen1/saveData.txt" weaponSmith)
cat > "$work/drag.sh" << 'INNER'
#!/usr/bin/env bash
set -u
build=$1 work=$2
export SDL_AUDIODRIVER=dummy
"$build/yarrowen" --data-dir "$work/d" --config-dir "$work/c" > "$work/game.log" 2>&1 &
pid=$!
wid=""
for _ in $(seq 50); do
  wid=$(xdotool search --name '^Yarrowen$' 2> /dev/null | head -1)
  [ -n "$wid" ] && break
  sleep 0.2
done
sleep 1
eval "$(xdotool getwindowgeometry --shell "$wid")"
# Slots 0 and 1 on the 540 x 960 canvas (the window shows it unscaled on this screen).
sx=$((X + 93)) sy=$((Y + 264)) tx=$((X + 211))
xdotool mousemove $sx $sy
sleep 0.2
xdotool mousedown 1
sleep 0.1
for k in 1 2 3 4 5 6 7 8; do
  xdotool mousemove $((sx + (tx - sx) * k / 8)) $sy
  sleep 0.05
done
sleep 0.1
xdotool mouseup 1
sleep 1
kill -TERM $pid
wait $pid
INNER
chmod +x "$work/drag.sh"
xvfb-run -a -s "-screen 0 800x1100x24" "$work/drag.sh" "$build" "$work"
after=$("$build/yarrowen-save" get "$work/d/Yarrowen1/saveData.txt" weaponSmith)
echo "board before: $before"
echo "board after:  $after"
case "$after" in
  -1#1#*) echo "merged"; exit 0 ;;
  *) echo "not merged"; exit 1 ;;
esac
