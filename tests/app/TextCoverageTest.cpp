/*
 * Checks the search for translatable texts in source code, in a browser page and in a running
 * game, and the comparison of those texts with the language catalogues. The first two tests write
 * small source trees into a temporary folder, so that the exact texts, places and faults are
 * known. The texts found in code are then matched against a catalogue in both directions: texts
 * without a translation, and translations without a text. The last test uses the shipped content.
 */
#include "app/TextCoverage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "harness/GameHarness.h"

namespace yr::test {
namespace {

constexpr const char* kCode = R"(
    label->SetText(Tr("Alpha"));
    label->SetText(yr::Tr("Needs {0} more "
                          "gold", amount));
    // label->SetText(Tr("In a comment"));
    label->SetText(Tr(variable));
    label->SetText(Tr("25"));
    constexpr const char* kBeta = TrMark("Beta\n\u2192");
    TrN("{0} bee", "{0} bees", n, n);
    TrN("{0} apple", "apples", n, n);
    Transform("Not a text");
)";

TEST(TextCoverageTest, FindsTheLiteralsOfTheCodeAndTheGapsOfALanguage) {
    const std::string root = MakeTempDir("yarrowen-texts");
    std::filesystem::create_directories(root + "/src/shell");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before FromCode reads it.
    std::ofstream(root + "/src/shell/Screen.cpp") << kCode;
    std::vector<std::string> faults;
    const auto texts = TextCoverage::FromCode(root + "/src", faults);
    std::vector<std::string> found;
    for (const auto& t : texts) found.push_back(t.text + "|" + t.plural + "|" + t.where);
    EXPECT_EQ(found,
              (std::vector<std::string>{
                  "Beta\n\u2192||src/shell/Screen.cpp:8", "{0} bee|{0} bees|src/shell/Screen.cpp:9",
                  "{0} apple|apples|src/shell/Screen.cpp:10", "Alpha||src/shell/Screen.cpp:2",
                  "Needs {0} more gold||src/shell/Screen.cpp:3"}));
    // "{0} apple" has a place for the number, but its plural "apples" has none. This is reported
    // as a fault, yet the text stays in the list above.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(
        faults[0].find("Screen.cpp:10: the singular \"{0} apple\" has places its plural lacks"),
        std::string::npos);

    std::filesystem::create_directories(root + "/content/lang");
    std::ofstream(root + "/content/lang/de.json") << nlohmann::json{
        {"name", "Deutsch"},
        {"plural", "one-other"},
        {"decimalSeparator", ","},
        {"groupSeparator", "."},
        {"texts",
         {{"Alpha", "Alpha"},
          {"Gone", "Weg"},
          {"{0} bees", {"{0} Biene", "{0} Bienen"}},
          // A counted text needs its forms: a plain entry does not stand for them.
          {"apples", "Äpfel"}}}};
    const ShippedLanguages shipped = ShippedLanguages::Load(root + "/content");
    std::vector<std::string> missing;
    for (const auto& gap : TextCoverage::Gaps(shipped, texts)) missing.push_back(gap.text.text);
    // A counted text is looked up by its plural, so "{0} bees" with two forms covers the bee line.
    // Alpha counts as translated although its German is the same word.
    EXPECT_EQ(missing,
              (std::vector<std::string>{"Beta\n\u2192", "{0} apple", "Needs {0} more gold"}));
    // The plain "apples" entry shows up on both sides: it leaves the counted text a gap, and no
    // text uses it.
    EXPECT_EQ(TextCoverage::Unused(*shipped.Find("de"), texts),
              (std::vector<std::string>{"Gone", "apples"}));
    std::filesystem::remove_all(root);
}

// The browser page's script joins its long texts with "+"; the build writes their German out.
TEST(TextCoverageTest, ThePagesWordsComeOutOfTheCatalogues) {
    const std::string root = MakeTempDir("yarrowen-texts");
    std::filesystem::create_directories(root + "/src/web");
    // The page's own definition of Tr takes a parameter and no literal, so it must not be counted.
    // That is why exactly one text is expected below.
    std::ofstream(root + "/src/web/page.js")
        << "show(Tr(\"Yarrowen has closed. Reload the page \" +\n  \"to play again.\"));\n"
           "function Tr(text) { return text; }\n";
    std::vector<std::string> faults;
    const auto texts = TextCoverage::FromCode(root + "/src", faults);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Yarrowen has closed. Reload the page to play again.");
    const std::string script = TextCoverage::PageTexts(
        root + "/src/web/page.js", ShippedLanguages::Load(YARROWEN_SOURCE_CONTENT_DIR));
    // The joined English sentence is the key under "de", so the two halves must be put together
    // exactly as the browser does, including the space before the "+".
    EXPECT_NE(script.find("\"de\": {\n  \"Yarrowen has closed. Reload the page to play again.\": "
                          "\"Yarrowen wurde beendet."),
              std::string::npos)
        << script;
    std::filesystem::remove_all(root);
}

// The shipped game: what a new game shows in each language is found, in English.
TEST(TextCoverageTest, ANewGameShowsItsTextsInEveryShippedLanguage) {
    const auto texts = TextCoverage::FromGame(YARROWEN_SOURCE_CONTENT_DIR);
    auto has = [&texts](const std::string& text) {
        for (const auto& t : texts)
            if (t.text == text) return true;
        return false;
    };
    EXPECT_TRUE(has("Options"));
    EXPECT_TRUE(has("Rusty Dagger"));
    EXPECT_TRUE(has("Drag an item onto its twin to forge the next one"));
    // The list must hold the English source texts. The German word for Options here would mean
    // that a translation had been collected as if it were a source.
    EXPECT_FALSE(has("Optionen"));
}

}  // namespace
}  // namespace yr::test
