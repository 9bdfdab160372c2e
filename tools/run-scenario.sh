#!/usr/bin/env bash
# Plays a scenario script on a new game in scratch folders and compares what it prints with
# the expected output beside it (SCRIPT without .txt, plus .expected).
set -euo pipefail
game=$1 script=$2 content=$3
expected=${script%.txt}.expected
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$game" --script "$script" --seed 1 --content "$content" \
  --data-dir "$scratch/data" --config-dir "$scratch/config" > "$scratch/out"
diff -u "$expected" "$scratch/out"
