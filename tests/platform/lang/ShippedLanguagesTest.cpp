/*
 * Checks which language a run of the game picks and how the catalogues are loaded from a content
 * folder. The run's option wins over the saved preference, which wins over the desktop's
 * variables, and English is the fallback. Made-up variables are passed in as a function, so the
 * real environment plays no part.
 */
#include "platform/lang/ShippedLanguages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "harness/GameHarness.h"
#include "platform/ContentError.h"

namespace yr {
namespace {

// English and the German of the game's own content.
const ShippedLanguages& Shipped() {
    // Loaded on the first call and then shared, so the catalogues are read only once.
    static const ShippedLanguages shipped = ShippedLanguages::Load(YARROWEN_SOURCE_CONTENT_DIR);
    return shipped;
}

TEST(ShippedLanguagesTest, TheRunsLanguageFollowsTheOptionTheChoiceTheDesktopThenEnglish) {
    using Env = std::map<std::string, std::string>;
    // A choice that isn't shipped is passed over rather than ending the search: the preference xx
    // falls through to LANG and gives de.
    const struct {
        const char* runOption;
        const char* preference;
        Env env;
        const char* expected;
    } cases[] = {
        {"", "", {}, "en"},
        {"", "", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"", "", {{"LANG", "de_AT@euro"}}, "de"},
        {"", "", {{"LANG", "fr_FR.UTF-8"}}, "en"},
        {"", "", {{"LANG", "C.UTF-8"}}, "en"},
        // The first set of LC_ALL, LC_MESSAGES and LANG decides, C included.
        {"", "", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {"", "", {{"LC_MESSAGES", "de_CH.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, "de"},
        // LANGUAGE's list first: its first shipped entry.
        {"", "", {{"LANGUAGE", "fr:de:en"}, {"LANG", "en_US.UTF-8"}}, "de"},
        {"", "", {{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, "de"},
        {"", "de", {{"LANG", "en_US.UTF-8"}}, "de"},
        {"", "en", {{"LANG", "de_DE.UTF-8"}}, "en"},
        {"", "xx", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"en", "de", {{"LANG", "de_DE.UTF-8"}}, "en"},
        {"de", "", {}, "de"},
    };
    for (const auto& c : cases) {
        auto env = [&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            // Answers as getenv does, with null for a variable that isn't set. The pointer stays
            // good because the map outlives the call.
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(Shipped().Choose(c.runOption, c.preference, env), c.expected)
            << c.runOption << " / " << c.preference << " / " << c.env.size() << " variables";
    }
    // Neither letter case nor the region after the dash matters for a match.
    EXPECT_EQ(Shipped().Match("DE-de"), "de");
    EXPECT_EQ(Shipped().Match("fr"), "");
    EXPECT_EQ(LanguageCodes(Shipped()), "en (English), de (Deutsch)");
}

TEST(ShippedLanguagesTest, AContentFolderWithoutCataloguesShipsEnglishAndABrokenOneIsNamed) {
    EXPECT_EQ(ShippedLanguages::Load(YARROWEN_TEST_CONTENT_DIR).All().size(), 1u);
    const std::string root = test::MakeTempDir("yarrowen-lang");
    std::filesystem::create_directories(root + "/lang");
    // The stream is a temporary, closed at the end of this statement, so the cut-off JSON is on
    // disk before Load reads it.
    std::ofstream(root + "/lang/de.json") << "{\"name\": ";
    try {
        ShippedLanguages::Load(root);
        // Reached only if Load did not throw; without it the test would pass unnoticed.
        ADD_FAILURE() << "a broken catalogue was read";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("lang/de.json: (file): not valid JSON"),
                  std::string::npos);
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace yr
