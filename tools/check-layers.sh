#!/usr/bin/env bash
# Fails when a file under src/ includes against the direction of the layers:
# engine (src/platform) <- game (the folders of src/game-folders.txt, in their order) <- app
# (src/app), and the window (src/platform/sdl) seeing the engine only; the browser's side
# (src/platform/web) sees the engine and the window. Inside the game a folder includes only
# itself and the folders listed before it. A folder under src/ that the list does not name
# fails too, and so do relative paths out of a folder, since they would slip past the include
# roots the build gives each layer.
root=${1:-.}
list="$root/src/game-folders.txt"
fail=0

if [ ! -f "$list" ]; then
    echo "no folder list: $list"
    exit 1
fi
mapfile -t folders < <(grep -E '^[a-z]' "$list")
game="($(IFS='|'; echo "${folders[*]}"))"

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

for dir in "$root"/src/*/; do
    name=$(basename "$dir")
    case " platform app ${folders[*]} " in
        *" $name "*) ;;
        *) report "a folder that src/game-folders.txt does not name" "src/$name/" ;;
    esac
done

report "the engine includes the game or the app" "$(hits platform "($game|app)/")"
report "the engine includes the window" \
    "$(hits platform 'platform/(sdl|web)/' | grep -vE '^src/platform/(sdl|web)/')"
report "the window includes the browser's side" "$(hits platform/sdl 'platform/web/')"
for i in "${!folders[@]}"; do
    folder=${folders[$i]}
    [ -d "$root/src/$folder" ] || continue
    report "game code includes the app or the window" \
        "$(hits "$folder" '(app/|platform/(sdl|web)/)')"
    later=("${folders[@]:$((i + 1))}")
    [ ${#later[@]} -gt 0 ] || continue
    report "$folder/ includes a folder listed after it" \
        "$(hits "$folder" "($(IFS='|'; echo "${later[*]}"))/")"
done
# main.cpp and main_web.cpp belong to the executables, which link the window.
report "the app includes the window" \
    "$(hits app 'platform/(sdl|web)/' | grep -vE '^src/app/main(_web)?\.cpp:')"
report "a relative include leaves its folder" "$(hits . '[^"]*\.\./')"

if [ "$fail" -ne 0 ]; then
    echo "see docs/ENGINE.md, \"Layers\", and src/game-folders.txt"
    exit 1
fi
echo "every include follows the layers"
