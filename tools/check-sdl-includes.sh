#!/usr/bin/env bash
# Fails when an SDL header is included outside src/platform/sdl/ and the browser's side of
# the window, src/platform/web/.
root=${1:-.}
hits=$(grep -rnE '#\s*include\s*[<"]SDL' "$root/src" "$root/tests" --include='*.h' --include='*.cpp' \
  | grep -vE "/platform/(sdl|web)/")
if [ -n "$hits" ]; then
  echo "SDL included outside src/platform/sdl/ and src/platform/web/:"
  echo "$hits"
  exit 1
fi
echo "no SDL include outside src/platform/sdl/ and src/platform/web/"
