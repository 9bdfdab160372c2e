/*
 * Checks lookup, number separators, place filling, the record of lookups and capitalising. The
 * language in use is shared by the whole program: Tr, TrN and Numeral take no catalogue and follow
 * whatever Translator::Use last set. The tests therefore begin in English and switch to German
 * through a scoped object.
 */
#include "platform/lang/Translator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/lang/TextRecord.h"
#include "platform/lang/UpperCase.h"

namespace yr {
namespace {

// German for the length of a test.
class GermanTexts {
  public:
    GermanTexts() {
        Translator::Use(Catalogue::Read(
            "de",
            {{"name", "Deutsch"},
             {"plural", "one-other"},
             {"decimalSeparator", ","},
             {"groupSeparator", "."},
             {"texts",
              {{"Needs {0} more gold", "Es fehlen noch {0} Gold"},
               {"{1} for {0}", "{0} für {1}"},
               {"Buy {0} upgrades", {"{0} Upgrade kaufen", "{0} Upgrades kaufen"}}}}},
            "lang/de.json"));
    }
    // Puts English back even when an assertion ends the test early; otherwise the German catalogue
    // would leak into the tests run after it.
    ~GermanTexts() { Translator::UseEnglish(); }
};

TEST(TranslatorTest, LooksUpFillsAndCountsInTheLanguageInUse) {
    EXPECT_EQ(Tr("Needs {0} more gold", "5k"), "Needs 5k more gold");
    EXPECT_EQ(TrN("Buy {0} upgrade", "Buy {0} upgrades", 1, 1), "Buy 1 upgrade");
    EXPECT_EQ(TrN("Buy {0} upgrade", "Buy {0} upgrades", 2, 2), "Buy 2 upgrades");
    GermanTexts german;
    EXPECT_EQ(Tr("Needs {0} more gold", "5k"), "Es fehlen noch 5k Gold");
    // The translation may swap the places: {0} is still "a" and {1} still "b", but the German text
    // names {0} first.
    EXPECT_EQ(Tr("{1} for {0}", "a", "b"), "a für b");
    // The German entry is filed under the English plural, "Buy {0} upgrades". A count of 1 takes
    // the first of its two forms, 10 the second.
    EXPECT_EQ(TrN("Buy {0} upgrade", "Buy {0} upgrades", 1, 1), "1 Upgrade kaufen");
    EXPECT_EQ(TrN("Buy {0} upgrade", "Buy {0} upgrades", 10, 10), "10 Upgrades kaufen");
    // Without an entry the English shows, never an empty label.
    EXPECT_EQ(Tr("Close"), "Close");
    EXPECT_EQ(TrN("Use {0} boost", "Use {0} boosts", 3, 3), "Use 3 boosts");
}

TEST(TranslatorTest, NumbersTakeTheLanguagesSeparators) {
    EXPECT_EQ(Translator::Numeral("1,234.5"), "1,234.5");
    GermanTexts german;
    EXPECT_EQ(Translator::Numeral("1.23k"), "1,23k");
    // Point and comma trade roles here, so replacing one and then the other over the whole string
    // would undo the first change.
    EXPECT_EQ(Translator::Numeral("1,234"), "1.234");
    EXPECT_EQ(Translator::Numeral("1.50e+135"), "1,50e+135");
}

TEST(TranslatorTest, FillsNumberedPlacesInAnyOrderAndLeavesTheRest) {
    const struct {
        const char* format;
        std::vector<std::string> values;
        const char* expected;
    } cases[] = {
        {"\u00D7{0} {1}", {"10", "1.2k"}, "\u00D710 1.2k"},
        {"{1} for {0}", {"10", "1.2k"}, "1.2k for 10"},
        {"{0} and {0}", {"a"}, "a and a"},
        {"{2} {x} {} {0", {"a"}, "{2} {x} {} {0"},
        {"{1:0.0} {7} {99999}", {"a", "b"}, "{1:0.0} {7} {99999}"},
        {"no places", {"a"}, "no places"},
    };
    // A place is filled only when its number has a value: with one value, {2} stays as written, as
    // do {x}, {} and the unclosed {0.
    for (const auto& c : cases) EXPECT_EQ(Translator::Fill(c.format, c.values), c.expected);
}

TEST(TranslatorTest, TheRecordListsLookedUpTextsAndWhatWasShown) {
    TextRecord record;
    Tr("Close");
    // "25" has no words to translate, so it is not listed: the two sources are "Close" and the
    // upgrade pair.
    Tr("25");
    TrN("Buy {0} upgrade", "Buy {0} upgrades", 2, 2);
    ASSERT_EQ(record.Sources().size(), 2u);
    EXPECT_EQ(record.Sources()[1].plural, "Buy {0} upgrades");
    EXPECT_TRUE(record.WasShown("Buy 2 upgrades"));
    EXPECT_FALSE(Translator::HasWords("25 \u2605 \u2192 +5%"));
    EXPECT_TRUE(Translator::HasWords("\u00DCber"));
}

TEST(UpperCaseTest, CapitalisesTheLettersOfTheShippedLanguages) {
    EXPECT_EQ(UpperCase("Schwert der Götter"), "SCHWERT DER GÖTTER");
    // ß becomes two letters, so the result can have more letters than the text given.
    EXPECT_EQ(UpperCase("Fuß, Ärger, œuvre, łódź"), "FUSS, ÄRGER, ŒUVRE, ŁÓDŹ");
    EXPECT_EQ(UpperCase("x \u2192 12AA"), "X \u2192 12AA");
}

}  // namespace
}  // namespace yr
