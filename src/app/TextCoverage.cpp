/*
 * Collects translatable texts and compares them with the shipped catalogues. ScanFile is a small
 * text search, not a parser: it finds the marker words, reads the literals behind them and notes
 * the place, and both FromCode and PageTexts rest on it. FromGame instead plays short games while
 * a TextRecord listens. Merged joins such lists into one, which Gaps and Unused then hold against
 * a catalogue from opposite sides. In both, a text with a plural is known by that plural and any
 * other by the text itself.
 */
#include "app/TextCoverage.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "platform/lang/Translator.h"
#include "platform/lang/Utf8.h"

namespace fs = std::filesystem;

namespace yr {
namespace {

bool IdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

size_t SkipSpace(const std::string& code, size_t at) {
    while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at]))) ++at;
    return at;
}

// The -1 marks the end of the digits for the loop in ReadLiteral.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One "..." literal at `at` (escapes read as the compiler reads them); npos when there is none.
size_t ReadLiteral(const std::string& code, size_t at, std::string& text) {
    // Appends to text and returns the index just past the closing quote. The text may already hold
    // a part when npos comes back for a literal that is not closed.
    if (at >= code.size() || code[at] != '"') return std::string::npos;
    for (size_t i = at + 1; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') return i + 1;
        if (c != '\\' || i + 1 >= code.size()) {
            text += c;
            continue;
        }
        const char e = code[++i];
        if (e == 'n') {
            text += '\n';
        } else if (e == 't') {
            text += '\t';
        } else if (e == 'u' || e == 'U') {
            const int digits = e == 'u' ? 4 : 8;
            char32_t point = 0;
            for (int k = 0; k < digits && i + 1 < code.size() && HexValue(code[i + 1]) >= 0; ++k)
                point = point * 16 + static_cast<char32_t>(HexValue(code[++i]));
            utf8::Append(text, point);
        } else {
            // For an escaped quote or backslash the value is the character itself.
            text += e;
        }
    }
    return std::string::npos;
}

// Literals one after another, joined as the compiler joins them (in a script, by "+").
size_t ReadLiterals(const std::string& code, size_t at, std::string& text, bool script) {
    // The first literal is required and npos means there was none. Later ones are optional: "a"
    // "b" gives ab, and the result is the index after the last literal read, not after the spaces
    // or the "+" tried behind it.
    size_t end = ReadLiteral(code, SkipSpace(code, at), text);
    if (end == std::string::npos) return end;
    for (;;) {
        size_t from = SkipSpace(code, end);
        if (script && from < code.size() && code[from] == '+') from = SkipSpace(code, from + 1);
        size_t next = ReadLiteral(code, from, text);
        if (next == std::string::npos) return end;
        end = next;
    }
}

bool InLineComment(const std::string& code, size_t at) {
    const size_t lineStart = code.rfind('\n', at);
    const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    return code.substr(from, at - from).find("//") != std::string::npos;
}

void ScanFile(const fs::path& path, const std::string& shownPath,
              std::vector<TextCoverage::Text>& out, std::vector<std::string>& faults) {
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string code = buffer.str();
    const bool script = path.extension() == ".js";
    // The three words do not find each other's calls: at "TrN(" the search for "Tr" also stops,
    // but the N behind it is an identifier character, so the match is dropped. The check on the
    // character before does the same for a longer name that ends in a marker.
    for (const char* marker : {"TrMark", "TrN", "Tr"}) {
        const std::string word = marker;
        for (size_t at = code.find(word); at != std::string::npos; at = code.find(word, at + 1)) {
            if (at > 0 && IdentifierChar(code[at - 1])) continue;
            size_t open = at + word.size();
            if (open < code.size() && IdentifierChar(code[open])) continue;
            open = SkipSpace(code, open);
            if (open >= code.size() || code[open] != '(' || InLineComment(code, at)) continue;
            TextCoverage::Text text;
            size_t end = ReadLiterals(code, open + 1, text.text, script);
            if (end == std::string::npos) continue;  // a text from a variable: found elsewhere
            // A counted text needs a comma and a second literal right after the first; with a
            // variable in either place the call is passed over.
            if (word == "TrN") {
                end = SkipSpace(code, end);
                if (end >= code.size() || code[end] != ',' ||
                    ReadLiterals(code, end + 1, text.plural, script) == std::string::npos)
                    continue;
            }
            if (!Translator::HasWords(text.text)) continue;
            const int line =
                static_cast<int>(std::count(code.begin(), code.begin() + at, '\n')) + 1;
            text.where = shownPath + ":" + std::to_string(line);
            // A fault does not drop the text, which still goes into the list and is checked for
            // entries.
            if (!text.plural.empty() && !Catalogue::PlacesWithin(text.text, text.plural))
                faults.push_back(text.where + ": the singular \"" + text.text +
                                 "\" has places its plural lacks");
            out.push_back(std::move(text));
        }
    }
}

// A new game, played for a few seconds in one language over a scratch folder.
void PlayNewGame(const std::string& contentDir, const std::string& language) {
    // The process id and the language in the name keep apart runs at the same time and the games
    // of one run.
    const fs::path root = fs::temp_directory_path() /
                          ("yarrowen-texts-" + std::to_string(::getpid()) + "-" + language);
    SessionConfig config;
    config.contentDir = contentDir;
    config.dataDir = (root / "data").string();
    config.configDir = (root / "config").string();
    config.memoryPrefs = true;
    config.language = language;
    {
        // The inner block ends the session before its folder is removed, so nothing of it is still
        // using the files there.
        GameSession session(config);
        session.Start();
        session.Advance(10.0);
    }
    // With an error code remove_all does not throw, so a folder that cannot be removed does not
    // fail the check.
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace

std::vector<TextCoverage::Text> TextCoverage::FromCode(const std::string& sourceDir,
                                                       std::vector<std::string>& faults) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceDir)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".js"))
            files.push_back(entry.path());
    }
    // Directory iteration has no set order. Sorting makes the list the same each time, and with it
    // the place Merged keeps for a text found twice.
    std::sort(files.begin(), files.end());
    std::vector<Text> texts;
    fs::path root = fs::absolute(sourceDir).lexically_normal();
    // A path with a slash at its end has an empty file name, and its parent would be the folder
    // itself. With "/x/src/" the root becomes "/x/src" and the base "/x", so files are shown as
    // "src/app/main.cpp" either way.
    if (root.filename().empty()) root = root.parent_path();  // "src/"
    const fs::path base = root.parent_path();
    for (const auto& file : files)
        ScanFile(file, fs::absolute(file).lexically_normal().lexically_relative(base).string(),
                 texts, faults);
    return texts;
}

std::string TextCoverage::PageTexts(const std::string& pageScript,
                                    const ShippedLanguages& shipped) {
    std::vector<Text> texts;
    std::vector<std::string> faults;
    const fs::path path(pageScript);
    ScanFile(path, path.filename().string(), texts, faults);
    nlohmann::json table = nlohmann::json::object();
    for (const Catalogue& language : shipped.All()) {
        if (language.Code() == "en") continue;
        nlohmann::json entries = nlohmann::json::object();
        // A text without an entry is left out of the table rather than written empty. Faults found
        // by this scan are not passed on.
        for (const Text& text : texts)
            if (const std::string* found = language.Find(text.text)) entries[text.text] = *found;
        table[language.Code()] = entries;
    }
    return "// Made by yarrowen-texts from the game's catalogues: the page's words.\n"
           "window.yarrowenTexts = " +
           table.dump(1) + ";\n";
}

std::vector<TextCoverage::Text> TextCoverage::FromGame(const std::string& contentDir) {
    // Created before the catalogues load and the games run, and read after the last game, so one
    // record covers every language.
    TextRecord record;
    const ShippedLanguages shipped = ShippedLanguages::Load(contentDir);
    for (const Catalogue& language : shipped.All()) PlayNewGame(contentDir, language.Code());
    return record.Sources();
}

std::vector<TextCoverage::Text> TextCoverage::Merged(const std::vector<std::vector<Text>>& lists) {
    std::vector<Text> merged;
    // Keyed by both texts: the same singular with another plural stays a separate text, since its
    // forms are looked up by the plural.
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& list : lists)
        for (const Text& text : list)
            if (seen.emplace(text.text, text.plural).second) merged.push_back(text);
    return merged;
}

std::vector<TextCoverage::Gap> TextCoverage::Gaps(const ShippedLanguages& shipped,
                                                  const std::vector<Text>& texts) {
    std::vector<Gap> gaps;
    for (const Catalogue& language : shipped.All()) {
        if (language.Code() == "en") continue;
        for (const Text& text : texts) {
            const bool found = text.plural.empty() ? language.Find(text.text) != nullptr
                                                   : language.FindForms(text.plural) != nullptr;
            if (!found) gaps.push_back({&language, text});
        }
    }
    return gaps;
}

std::vector<std::string> TextCoverage::Unused(const Catalogue& language,
                                              const std::vector<Text>& texts) {
    // Kept as two sets because a catalogue keeps plain texts and counted forms apart: a plain use
    // of a text does not make a counted entry of the same words used.
    std::set<std::string> used, usedForms;
    for (const Text& text : texts)
        text.plural.empty() ? used.insert(text.text) : usedForms.insert(text.plural);
    std::vector<std::string> unused;
    for (const auto& [source, _] : language.Texts())
        if (!used.count(source)) unused.push_back(source);
    for (const auto& [source, _] : language.Forms())
        if (!usedForms.count(source)) unused.push_back(source);
    return unused;
}

}  // namespace yr
