// yarrowen-texts: lists every text a player can see that a shipped language has no entry for.
#include <CLI/CLI.hpp>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/TextCoverage.h"
#include "platform/ContentError.h"
#include "platform/ContentLocator.h"
#include "platform/Log.h"

namespace {

// On one line: a line break shows as \n.
std::string Quoted(const std::string& text) {
    // Only line breaks are replaced; other characters, quotes included, pass through unchanged.
    std::string out = "\"";
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

// A text without a recorded place is described as one shown during play.
std::string Where(const yr::TextCoverage::Text& text) {
    return text.where.empty() ? "shown while playing" : text.where;
}

// The missing entries as a catalogue's "texts" would hold them, the English in place.
void PrintTemplate(const std::vector<yr::TextCoverage::Gap>& gaps) {
    // The map gathers the gaps by language, whatever order they come in, and prints the languages
    // sorted by code.
    std::map<std::string, nlohmann::json> byLanguage;
    for (const auto& gap : gaps) {
        auto& texts = byLanguage[gap.language->Code()];
        // A text without a plural is keyed by itself, while a counted one is keyed by its plural.
        if (gap.text.plural.empty()) {
            texts[gap.text.text] = gap.text.text;
        } else {
            // One form for each the language has: the first is the singular, the rest repeat the
            // plural. Three forms give [singular, plural, plural], ready to be translated.
            auto forms = nlohmann::json::array();
            for (int i = 0; i < gap.language->Plural().FormCount(); ++i)
                forms.push_back(i == 0 ? gap.text.text : gap.text.plural);
            texts[gap.text.plural] = forms;
        }
    }
    for (const auto& [code, texts] : byLanguage)
        std::cout << "lang/" << code << ".json, missing:\n" << texts.dump(2) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Lists every text a player can see that a shipped language has no entry for."};
    app.footer(
        "Exit codes: 0 every language has every text, 1 a text or a language lacks one,\n"
        "2 bad arguments or content that cannot be read.");
    yr::CommandLine::AddVersion(app, "yarrowen-texts");
    std::string content, sources;
    bool templateOut = false;
    app.add_option("--content", content, "Folder of the game content");
    app.add_option("--sources", sources, "Folder of the game's code (src), for the check")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--template", templateOut, "Print the missing entries as catalogue JSON");
    std::string pageScript;
    app.add_option("--page-texts", pageScript,
                   "Print the browser page's words in every language as page-texts.js")
        ->check(CLI::ExistingFile);
    if (auto code = yr::CommandLine::Parse(app, argc, argv)) return *code;
    content = yr::ContentLocator::Find(content);
    if (content.empty()) {
        std::cerr << "yarrowen-texts: " << yr::ContentLocator::NotFoundMessage() << '\n';
        return yr::CommandLine::kUsageError;
    }
    yr::Log::SetQuiet(true);
    try {
        // This mode comes before the check for --sources because it needs none, and it returns at
        // once so that standard output holds nothing but the script.
        if (!pageScript.empty()) {
            std::cout << yr::TextCoverage::PageTexts(pageScript,
                                                     yr::ShippedLanguages::Load(content));
            return 0;
        }
        if (sources.empty()) {
            std::cerr << "yarrowen-texts: --sources or --page-texts is needed\n";
            return yr::CommandLine::kUsageError;
        }
        // Filled while the code is read. Any fault makes the exit code 1, even when no language
        // has a gap.
        std::vector<std::string> faults;
        const auto code = yr::TextCoverage::FromCode(sources, faults);
        const auto game = yr::TextCoverage::FromGame(content);
        const auto texts = yr::TextCoverage::Merged({code, game});
        const auto shipped = yr::ShippedLanguages::Load(content);
        // Each gap points at a language held by shipped, so shipped must outlive the gaps.
        const auto gaps = yr::TextCoverage::Gaps(shipped, texts);
        std::cout << texts.size() << " texts a player can see (" << code.size()
                  << " places in the code, " << game.size()
                  << " from the content and a new game's first seconds)\n";
        for (const std::string& fault : faults) std::cout << fault << '\n';
        // Taken by reference because gaps are matched by address below; a copy would match none
        // and every language would look complete.
        for (const yr::Catalogue& language : shipped.All()) {
            // The texts themselves are in English, so no report is printed for it.
            if (language.Code() == "en") continue;
            int missing = 0;
            // Adds 1 for each gap of this language, since a true comparison counts as 1.
            for (const auto& gap : gaps) missing += gap.language == &language;
            std::cout << language.Language() << ": "
                      << (missing == 0 ? "every text has an entry"
                                       : std::to_string(missing) + " texts have no entry")
                      << '\n';
            for (const auto& gap : gaps)
                if (gap.language == &language)
                    std::cout << "  missing: " << Quoted(gap.text.text)
                              << (gap.text.plural.empty() ? "" : " (counted)") << "  ("
                              << Where(gap.text) << ")\n";
            // Entries no longer used are listed for information and leave the exit code alone.
            for (const std::string& unused : yr::TextCoverage::Unused(language, texts))
                std::cout << "  no longer used: " << Quoted(unused) << '\n';
        }
        // Follows the report on the same output, so the JSON is not the only thing printed.
        if (templateOut) PrintTemplate(gaps);
        return gaps.empty() && faults.empty() ? 0 : 1;
    } catch (const yr::ContentError& e) {
        std::cerr << "yarrowen-texts: content error: " << e.what() << '\n';
        return yr::CommandLine::kUsageError;
    }
}
