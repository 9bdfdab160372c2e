/*
 * Loads the catalogues of the content folder behind the built-in English one and picks the
 * language of a run. Choose tries the run option, the preference and the desktop in turn. Each
 * passes through Match, which reduces a locale name to candidate codes and looks them up; an empty
 * string means no match and lets the next source decide.
 */
#include "platform/lang/ShippedLanguages.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/ContentError.h"

namespace fs = std::filesystem;

namespace yr {
namespace {

// "de_AT.UTF-8@euro" gives "de_AT" and then "de".
std::vector<std::string> Candidates(std::string locale) {
    // Lower case and underscores make "pt-BR" and "pt_BR" alike: both give "pt_br" and then "pt",
    // so a regional catalogue wins over the general one. Codes are compared exactly, so a
    // catalogue's file name has to be in this form to be matched.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::replace(locale.begin(), locale.end(), '-', '_');
    std::vector<std::string> names;
    if (locale.empty()) return names;
    std::string lower = locale;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    names.push_back(lower);
    if (auto cut = lower.find('_'); cut != std::string::npos) names.push_back(lower.substr(0, cut));
    return names;
}

// Covers "C.UTF-8" too. Match answers these with English, which ends the search, where an empty
// answer would let it go on.
bool IsPlainC(const std::string& locale) {
    const std::string base = locale.substr(0, locale.find_first_of(".@"));
    return base == "C" || base == "POSIX";
}

}  // namespace

ShippedLanguages::ShippedLanguages() {
    catalogues_.push_back(Catalogue::English());
}

ShippedLanguages ShippedLanguages::Load(const std::string& contentDir) {
    ShippedLanguages shipped;
    const fs::path dir = fs::path(contentDir) / "lang";
    std::error_code ec;
    // With an error code passed in, a folder that isn't there gives false and no exception.
    if (!fs::is_directory(dir, ec)) return shipped;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the order of the languages, and which faulty
    // file is reported first, the same everywhere.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string name = "lang/" + path.filename().string();
        const std::string code = path.stem().string();
        // English is already in the list, and Find would return that first entry for the same
        // code.
        if (code == "en") throw ContentError(name, "(file)", "English is the game's own text");
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json doc;
        try {
            // An empty file is a parse error as well, so it is reported under its name.
            doc = nlohmann::json::parse(text.str());
        } catch (const nlohmann::json::parse_error& e) {
            throw ContentError(name, "(file)", std::string("not valid JSON: ") + e.what());
        }
        shipped.catalogues_.push_back(Catalogue::Read(code, doc, name));
    }
    return shipped;
}

const Catalogue* ShippedLanguages::Find(const std::string& code) const {
    for (const Catalogue& c : catalogues_)
        if (c.Code() == code) return &c;
    return nullptr;
}

std::string ShippedLanguages::Match(const std::string& locale) const {
    if (IsPlainC(locale)) return "en";
    for (const std::string& name : Candidates(locale))
        if (Find(name)) return name;
    return "";
}

std::string ShippedLanguages::FromDesktop(const Environment& env) const {
    auto value = [&env](const char* name) {
        // An empty Environment counts as having no variables set.
        const char* v = env ? env(name) : nullptr;
        return std::string(v ? v : "");
    };
    std::stringstream list(value("LANGUAGE"));
    // Languages that aren't shipped are passed over: "fr:de" gives "de" when French is missing.
    for (std::string entry; std::getline(list, entry, ':');)
        if (std::string code = Match(entry); !code.empty()) return code;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = value(name);
        // The first variable that is set decides, even without a match: LC_ALL=ja gives "" when
        // Japanese isn't shipped, whatever LANG says.
        if (!locale.empty()) return Match(locale);
    }
    return "";
}

std::string ShippedLanguages::Choose(const std::string& runOption, const std::string& preference,
                                     const Environment& env) const {
    // A language that isn't shipped raises no error here; the next source is tried.
    if (std::string code = Match(runOption); !code.empty()) return code;
    if (std::string code = Match(preference); !code.empty()) return code;
    if (std::string code = FromDesktop(env); !code.empty()) return code;
    return "en";
}

std::string LanguageCodes(const ShippedLanguages& shipped) {
    std::string list;
    for (const Catalogue& c : shipped.All())
        list += (list.empty() ? "" : ", ") + c.Code() + " (" + c.Name() + ")";
    return list;
}

}  // namespace yr
