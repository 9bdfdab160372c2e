#pragma once
#include <string>

namespace yr {

// What the save-as-text screens say. Numbers and paths come in through numbered places.
struct SaveTextTexts {
    std::string copied = "Copied: paste it into the other game's \u201cPaste\u201d.";
    std::string copyFailed = "The clipboard did not take the text.";
    std::string saved = "Saved as {0}";
    std::string saveFailed = "Could not write {0}.";
    std::string noFile = "There is no {0} to read.";
    std::string nothingToExport = "There is no saved game to export yet.";
    std::string empty = "The clipboard holds no text. Copy a save line first.";
    std::string foreign = "This is not a Yarrowen save line. Nothing was changed.";
    std::string newer =
        "This line comes from a newer Yarrowen: update the game to read it. "
        "Nothing was changed.";
    std::string damaged =
        "This line is damaged: part of it is missing or changed. Nothing "
        "was changed.";
    std::string tooLarge = "This line holds more than a save can be. Nothing was changed.";
    std::string noGame = "This line holds no game. Nothing was changed.";
    std::string holds =
        "This save holds\nGold: {0}\nSmithies: {1}\nHearts: {2}\n\nReplace "
        "your game with it? Yours is kept as a copy.";
    std::string replaceFailed = "Your save could not be replaced. Nothing was changed.";
};

}  // namespace yr
