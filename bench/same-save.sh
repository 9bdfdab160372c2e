#!/usr/bin/env bash
# Plays the same headless runs with two builds and compares the saves they leave byte for byte:
# making a game day cheaper must not change what it comes to. The runs: a new game left alone
# (the command-line day), a script that merges by hand (a watched run: every label kept, an
# autosave every 5 game seconds), and the balance bot playing on and away with resets. The
# system clocks stand still at one moment (faketime), so the dates in the saves are the same
# in both and runs faster than real time make no autosave of their own.
# Usage: bench/same-save.sh BEFORE_BUILD AFTER_BUILD [SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
before=$1 after=$2 seconds=${3:-86400}
content=$here/../content
command -v faketime > /dev/null || { echo "needs faketime (tools/install-deps.sh test)"; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
at=(faketime -f "2026-03-01 10:00:00 i0")  # every reading of any clock gives this moment

# A merge round a minute: drags between neighbours merge twins, swap or move the rest. At most
# four hours: a watched run writes its save every 5 game seconds.
scripted=$((seconds < 14400 ? seconds : 14400))
{
  echo "click ShareStatsNoButton"
  for ((s = 0; s < scripted; s += 60)); do
    echo "wait 60"
    for pair in "0 1" "2 3" "4 5" "1 2" "6 7" "3 4"; do echo "drag $pair"; done
  done
} > "$work/merges.txt"
days=$(awk "BEGIN { print $seconds / 86400 }")

play() {  # BUILD OUT
  local build=$1 out=$2
  mkdir -p "$out"
  "${at[@]}" "$build/yarrowen" --headless --seconds "$seconds" --seed 7 --content "$content" \
    --data-dir "$out/idle" --config-dir "$out/idle-config"
  "${at[@]}" "$build/yarrowen" --script "$work/merges.txt" --seed 7 --content "$content" \
    --data-dir "$out/script" --config-dir "$out/script-config" > "$out/script.out"
  "${at[@]}" "$build/yarrowen-balance" --days "$days" --seed 7 --content "$content" \
    --data-dir "$out/bot" > "$out/bot.out" || true
  "${at[@]}" "$build/yarrowen-balance" --days "$days" --seed 9 --reset-at 25 \
    --sessions-per-day 4 --session-minutes 20 --merges-per-second 0.25 --content "$content" \
    --data-dir "$out/mixed" > "$out/mixed.out" || true
}

play "$before" "$work/before"
play "$after" "$work/after"
status=0
for run in idle script bot mixed; do
  file=$run/Yarrowen1/saveData.txt
  [ "$run" = bot ] || [ "$run" = mixed ] && file=$run/data/Yarrowen1/saveData.txt
  if cmp -s "$work/before/$file" "$work/after/$file"; then
    echo "$run: same save ($(wc -c < "$work/after/$file") bytes)"
  else
    echo "$run: the saves differ"
    diff <("$before/yarrowen-save" dump "$work/before/$file") \
      <("$after/yarrowen-save" dump "$work/after/$file") | head -40 || true
    status=1
  fi
done
for out in script.out bot.out mixed.out; do
  cmp -s "$work/before/$out" "$work/after/$out" || { echo "$out differs"; status=1; }
done
exit $status
