#!/usr/bin/env bash
# Fails when a file under src/ includes against the direction of the layers:
# engine (src/platform) <- game (the subsystem folders and art) <- app (src/app), and the
# window (src/platform/sdl) seeing the engine only; the browser's side (src/platform/web)
# sees the engine and the window. Relative paths out of a folder are
# refused too, since they would slip past the include roots the build gives each layer.
root=${1:-.}
game='(foundation|board|progression|rewards|ads|telemetry|shell|art)'
fail=0

# Prints the include lines of the files under $1 that name a path matching $2.
hits() {
    local dir=$1 pattern=$2
    grep -rnE "^\s*#\s*include\s*\"$pattern" "$root/src/$dir" --include='*.h' --include='*.cpp' \
        | sed "s#^$root/##"
}

report() {
    local what=$1 found=$2
    if [ -n "$found" ]; then
        echo "$what:"
        echo "$found"
        fail=1
    fi
}

report "the engine includes the game or the app" "$(hits platform "($game|app)/")"
report "the engine includes the window" \
    "$(hits platform 'platform/(sdl|web)/' | grep -vE '^src/platform/(sdl|web)/')"
report "the window includes the browser's side" "$(hits platform/sdl 'platform/web/')"
for folder in foundation board progression rewards ads telemetry shell art; do
    [ -d "$root/src/$folder" ] || continue
    report "game code includes the app or the window" \
        "$(hits "$folder" '(app/|platform/(sdl|web)/)')"
done
# main.cpp and main_web.cpp belong to the executables, which link the window.
report "the app includes the window" \
    "$(hits app 'platform/(sdl|web)/' | grep -vE '^src/app/main(_web)?\.cpp:')"
report "a relative include leaves its folder" "$(hits . '[^"]*\.\./')"

if [ "$fail" -ne 0 ]; then
    echo "see docs/ENGINE.md, \"Layers\""
    exit 1
fi
echo "every include follows the layers"
