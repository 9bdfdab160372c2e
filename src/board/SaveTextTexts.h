/*
 * Supplies the default wording for exporting a save as text and reading one back: results,
 * refusals and the question put before a game is replaced. The strings are wrapped in TrMark where
 * they are defined, and SaveTextMenu carries the whole set as one public member.
 */
#pragma once
#include <string>

#include "platform/lang/Translator.h"

namespace yr {

// What the save-as-text screens say, in English. Numbers and paths come in through numbered
// places.
struct SaveTextTexts {
    std::string copied = TrMark("Copied: paste it into the other game's \u201cPaste\u201d.");
    std::string copyFailed = TrMark("The clipboard did not take the text.");
    std::string saved = TrMark("Saved as {0}");
    std::string saveFailed = TrMark("Could not write {0}.");
    std::string noFile = TrMark("There is no {0} to read.");
    std::string nothingToExport = TrMark("There is no saved game to export yet.");
    std::string empty = TrMark("The clipboard holds no text. Copy a save line first.");
    std::string foreign = TrMark("This is not a Yarrowen save line. Nothing was changed.");
    // Adjacent literals join with nothing between them, so the space that closes a piece is what
    // separates its last word from the next.
    std::string newer = TrMark(
        "This line comes from a newer Yarrowen: update the game to read it. "
        "Nothing was changed.");
    std::string damaged = TrMark(
        "This line is damaged: part of it is missing or changed. Nothing "
        "was changed.");
    std::string tooLarge = TrMark("This line holds more than a save can be. Nothing was changed.");
    std::string noGame = TrMark("This line holds no game. Nothing was changed.");
    // The places are filled by position: gold, then smithies, then hearts. A change of order here
    // needs the same change where the arguments are passed.
    std::string holds = TrMark(
        "This save holds\nGold: {0}\nSmithies: {1}\nHearts: {2}\n\nReplace "
        "your game with it? Yours is kept as a copy.");
    std::string replaceFailed = TrMark("Your save could not be replaced. Nothing was changed.");
};

}  // namespace yr
