#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lang/PluralRule.h"

namespace yr {

// One language's texts, keyed by the English text they translate, as the content folder's
// lang/CODE.json holds them: a text for each fixed text, and one text for each plural form
// of a counted text (keyed by its English plural, which has every place). English itself is
// the empty catalogue: every text shows as it is written in the code and the content.
class Catalogue {
  public:
    static Catalogue English();
    // Throws ContentError naming the file and the text at fault: a form count the plural rule
    // does not have, or a placeholder of the English text missing or added in a translation
    // (a plural form but the last may leave one out, as "once" does).
    static Catalogue Read(const std::string& code, const nlohmann::json& doc,
                          const std::string& file);

    const std::string& Code() const { return code_; }
    const std::string& Name() const { return name_; }  // in the language itself: "Deutsch"
    std::string Language() const;                      // for messages: "Deutsch (de)"
    const PluralRule& Plural() const { return plural_; }
    const std::string& DecimalSeparator() const { return decimal_; }
    const std::string& GroupSeparator() const { return group_; }

    // The translation of a text, or nullptr when the catalogue has none.
    const std::string* Find(std::string_view source) const;
    // The plural forms of a counted text by its English plural, or nullptr.
    const std::vector<std::string>* FindForms(std::string_view plural) const;
    const std::map<std::string, std::string, std::less<>>& Texts() const { return texts_; }
    const std::map<std::string, std::vector<std::string>, std::less<>>& Forms() const {
        return forms_;
    }

    // The numbered places of a text, with their patterns: "{0}", "{1:0.0}".
    static std::set<std::string> Placeholders(std::string_view text);
    // Whether every place of `part` is in `whole`: a singular may leave out the count
    // ("once"), never add a place its plural lacks.
    static bool PlacesWithin(std::string_view part, std::string_view whole);

  private:
    Catalogue(std::string code, std::string name, PluralRule plural)
        : code_(std::move(code)), name_(std::move(name)), plural_(std::move(plural)) {}
    void ReadEntry(const std::string& source, const nlohmann::json& value, const std::string& file);

    std::string code_;
    std::string name_;
    PluralRule plural_;
    std::string decimal_ = ".";
    std::string group_ = ",";
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, std::vector<std::string>, std::less<>> forms_;
};

}  // namespace yr
