#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/lang/Catalogue.h"

namespace yr {

// The languages the game ships: English, and a catalogue for each lang/CODE.json of the
// content folder. Picks the language of a run.
class ShippedLanguages {
  public:
    using Environment = std::function<const char*(const char*)>;  // getenv

    ShippedLanguages();  // English alone
    // Throws ContentError for a catalogue at fault; a content folder without lang/ ships English.
    static ShippedLanguages Load(const std::string& contentDir);

    const std::vector<Catalogue>& All() const { return catalogues_; }  // English first
    const Catalogue* Find(const std::string& code) const;
    // The shipped code a locale name stands for: "de_AT.UTF-8" gives "de"; "" when none.
    std::string Match(const std::string& locale) const;
    // The desktop's language: the first shipped one of LANGUAGE's list, else what LC_ALL,
    // LC_MESSAGES or LANG (the first one set) names; "" when none is shipped.
    std::string FromDesktop(const Environment& env) const;
    // The language of a run: the one asked for on the command line, else the player's choice
    // in the options, else the desktop's, else English.
    std::string Choose(const std::string& runOption, const std::string& preference,
                       const Environment& env) const;

  private:
    std::vector<Catalogue> catalogues_;
};

// "de (Deutsch), en (English)": for messages about a language asked for.
std::string LanguageCodes(const ShippedLanguages& shipped);

}  // namespace yr
