# Writes emscripten's file packager's list of game.data's files (IN, JSON) as a script that
# game.js runs first (OUT, for --pre-js).
file(READ ${IN} list)
string(STRIP "${list}" list)
file(WRITE ${OUT} "Module[\"yarrowenDataFiles\"] = ${list};\n")
