#!/usr/bin/env bash
# Fails when an SDL header is included outside src/platform/sdl/.
root=${1:-.}
hits=$(grep -rnE '#\s*include\s*[<"]SDL' "$root/src" "$root/tests" --include='*.h' --include='*.cpp' \
  | grep -v "/platform/sdl/")
if [ -n "$hits" ]; then
  echo "SDL included outside src/platform/sdl/:"
  echo "$hits"
  exit 1
fi
echo "no SDL include outside src/platform/sdl/"
