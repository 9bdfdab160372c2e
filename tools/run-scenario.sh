#!/usr/bin/env bash
# Plays a scenario script on a new game in scratch folders and compares what it prints with
# the expected output beside it (SCRIPT without .txt, plus .expected). A "# language: CODE"
# line plays it in that language; otherwise it plays in English.
set -euo pipefail
game=$1 script=$2 content=$3
expected=${script%.txt}.expected
language=$(sed -n 's/^# language: *\([A-Za-z_]*\).*/\1/p' "$script" | head -n 1)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$game" --script "$script" --seed 1 --content "$content" --language "${language:-en}" \
  --data-dir "$scratch/data" --config-dir "$scratch/config" > "$scratch/out"
diff -u "$expected" "$scratch/out"
