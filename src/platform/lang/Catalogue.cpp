/*
 * Turns a language's JSON into a checked catalogue and answers lookups from it. Read checks the
 * keys and settles the plural rule first, because ReadEntry needs its form count to judge the
 * lists. ReadEntry then compares the placeholders of each translation with those of its English
 * key and files it under fixed texts or counted texts. The first fault throws, so a caller never
 * gets a half-read catalogue.
 */
#include "platform/lang/Catalogue.h"

#include <nlohmann/json.hpp>

#include "platform/ContentError.h"

namespace yr {
namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string Listed(const std::set<std::string>& places) {
    std::string list;
    for (const auto& place : places) list += (list.empty() ? "" : " ") + place;
    return list;
}

// Both ways: a missing place loses a number, an extra one shows its braces. A plural form
// other than the last may leave a place out ("once" for a count of one).
void CheckPlaces(const std::string& source, const std::string& translation,
                 const std::string& language, const std::string& file, bool mayOmit = false) {
    // The places are compared as sets with their patterns, so order and repeats don't matter, but
    // "{1}" doesn't stand in for "{1:0.0}": it counts as one missing and one extra.
    const auto wanted = Catalogue::Placeholders(source);
    const auto found = Catalogue::Placeholders(translation);
    std::set<std::string> missing, extra;
    for (const auto& p : wanted)
        if (!found.count(p)) missing.insert(p);
    for (const auto& p : found)
        if (!wanted.count(p)) extra.insert(p);
    if (!missing.empty() && !mayOmit)
        throw ContentError(file, Quoted(source),
                           "the " + language + " translation " + Quoted(translation) + " lacks " +
                               Listed(missing));
    if (!extra.empty())
        throw ContentError(file, Quoted(source),
                           "the " + language + " translation " + Quoted(translation) + " has " +
                               Listed(extra) + ", which the English text does not");
}

const std::string& TextField(const nlohmann::json& doc, const char* key, const std::string& file) {
    // contains has to come first, since reading an absent key of a const JSON object is undefined.
    // The reference returned points into doc and is valid only as long as doc is.
    if (!doc.contains(key) || !doc[key].is_string() ||
        doc[key].get_ref<const std::string&>().empty())
        throw ContentError(file, key, "must be a non-empty text");
    return doc[key].get_ref<const std::string&>();
}

}  // namespace

Catalogue Catalogue::English() {
    return Catalogue("en", "English", PluralRule::OneOther());
}

Catalogue Catalogue::Read(const std::string& code, const nlohmann::json& doc,
                          const std::string& file) {
    if (!doc.is_object()) throw ContentError(file, "(file)", "a catalogue is one object");
    // Refusing unknown keys makes a misspelt one show up under its own name.
    for (const auto& [key, _] : doc.items())
        if (key != "name" && key != "plural" && key != "decimalSeparator" &&
            key != "groupSeparator" && key != "texts")
            throw ContentError(file, key, "unknown key");
    const std::string& ruleName = TextField(doc, "plural", file);
    auto rule = PluralRule::Named(ruleName);
    if (!rule)
        throw ContentError(
            file, "plural",
            Quoted(ruleName) + " is no plural rule; known: " + PluralRule::KnownNames());
    // Both separators are required in the file, so the defaults of the class remain only in the
    // English catalogue.
    Catalogue catalogue(code, TextField(doc, "name", file), *rule);
    catalogue.decimal_ = TextField(doc, "decimalSeparator", file);
    catalogue.group_ = TextField(doc, "groupSeparator", file);
    if (!doc.contains("texts") || !doc["texts"].is_object())
        throw ContentError(file, "texts", "must be an object of English texts and translations");
    for (const auto& [source, value] : doc["texts"].items())
        catalogue.ReadEntry(source, value, file);
    return catalogue;
}

void Catalogue::ReadEntry(const std::string& source, const nlohmann::json& value,
                          const std::string& file) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text.empty()) throw ContentError(file, Quoted(source), "the translation is empty");
        CheckPlaces(source, text, Language(), file);
        texts_.emplace(source, text);
        return;
    }
    // A list must fit the rule exactly: three forms for "polish", one for "single".
    const int count = plural_.FormCount();
    if (!value.is_array() || static_cast<int>(value.size()) != count)
        throw ContentError(file, Quoted(source),
                           "must be a text, or a list of " + std::to_string(count) +
                               " forms for the plural rule " + plural_.Name());
    std::vector<std::string> forms;
    for (const auto& form : value) {
        if (!form.is_string() || form.get_ref<const std::string&>().empty())
            throw ContentError(file, Quoted(source), "every plural form must be a text");
        forms.push_back(form.get<std::string>());
        // The form is already in the list here, so its size is the form's number: of three forms,
        // 1 and 2 may leave a place out and 3 may not. A single form is also the last and gets no
        // such freedom.
        CheckPlaces(source, forms.back(), Language(), file, static_cast<int>(forms.size()) < count);
    }
    forms_.emplace(source, std::move(forms));
}

std::string Catalogue::Language() const {
    return name_ + " (" + code_ + ")";
}

// Sees fixed texts only; counted ones are kept apart, for FindForms. The map's std::less<> allows
// the search by string_view without building a string, and the pointer refers to the catalogue's
// own storage.
const std::string* Catalogue::Find(std::string_view source) const {
    auto it = texts_.find(source);
    return it == texts_.end() ? nullptr : &it->second;
}

const std::vector<std::string>* Catalogue::FindForms(std::string_view plural) const {
    auto it = forms_.find(plural);
    return it == forms_.end() ? nullptr : &it->second;
}

// Patterns count here as well: "{0:0.0}" is not within a text that has just "{0}".
bool Catalogue::PlacesWithin(std::string_view part, std::string_view whole) {
    const auto all = Placeholders(whole);
    for (const auto& place : Placeholders(part))
        if (!all.count(place)) return false;
    return true;
}

// Scans for a brace, digits, and then a closing brace or a colon with a pattern: "Costs {0} of
// {1:0.0}" gives "{0}" and "{1:0.0}".
std::set<std::string> Catalogue::Placeholders(std::string_view text) {
    std::set<std::string> places;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        size_t digits = i + 1;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
        // Braces without a number, such as "{}" or "{name}", are ordinary text.
        if (digits == i + 1) continue;
        const size_t end = text.find('}', digits);
        // With no closing brace left in the text, no later place can be complete either.
        if (end == std::string_view::npos) break;
        // Goes on just after the opening brace, not after the closing one, so "{0 {1}" still
        // yields "{1}".
        if (text[digits] != '}' && text[digits] != ':') continue;
        places.emplace(text.substr(i, end - i + 1));
        i = end;
    }
    return places;
}

}  // namespace yr
