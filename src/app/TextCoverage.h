#pragma once
#include <string>
#include <vector>

#include "platform/lang/ShippedLanguages.h"
#include "platform/lang/TextRecord.h"

namespace yr {

// Every text a player can see, and which shipped language lacks an entry for it. The texts
// are found three ways: each Tr, TrN and TrMark written with a literal in the code (and in the
// browser page's script); each player text of the content; and each text the game looked up
// while it built its scene and played a new game's first seconds, in every shipped language
// (so that a text translated twice shows up too).
class TextCoverage {
  public:
    using Text = TextRecord::Source;
    struct Gap {
        const Catalogue* language;
        Text text;
    };

    // The literals of the code under sourceDir; a counted text whose singular and plural have
    // different places is a fault, named in `faults`.
    static std::vector<Text> FromCode(const std::string& sourceDir,
                                      std::vector<std::string>& faults);
    // The browser page's own words in every shipped language, as the script page-texts.js
    // that the page loads before its own.
    static std::string PageTexts(const std::string& pageScript, const ShippedLanguages& shipped);
    // What the content and a new game show, in every shipped language; throws ContentError.
    static std::vector<Text> FromGame(const std::string& contentDir);

    // Each text once, the first place it was found kept.
    static std::vector<Text> Merged(const std::vector<std::vector<Text>>& lists);
    // The texts a shipped language has no entry for (English needs none).
    static std::vector<Gap> Gaps(const ShippedLanguages& shipped, const std::vector<Text>& texts);
    // Entries of a language that no text uses any more.
    static std::vector<std::string> Unused(const Catalogue& language,
                                           const std::vector<Text>& texts);
};

}  // namespace yr
