/*
 * Checks how a language's catalogue is read from JSON and how strictly its translations are held
 * to the English texts that serve as keys. Each translation must keep the numbered places of its
 * key, and a key with plural forms needs as many as the language's rule asks for. The helpers
 * build a valid German document, which the tests then spoil in one respect at a time and compare
 * with the error text.
 */
#include "platform/lang/Catalogue.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ContentError.h"

namespace yr {
namespace {

// The rule one-other means that a list of plural forms must hold exactly two.
nlohmann::json German(nlohmann::json texts) {
    return {{"name", "Deutsch"},
            {"plural", "one-other"},
            {"decimalSeparator", ","},
            {"groupSeparator", "."},
            {"texts", std::move(texts)}};
}

// Returns the message of the refusal, or an empty text if the document was accepted. Any other
// kind of exception passes through and fails the test.
std::string ErrorOf(const nlohmann::json& doc) {
    try {
        Catalogue::Read("de", doc, "lang/de.json");
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

TEST(PluralRuleTest, EachRulePicksTheFormOfItsLanguage) {
    // Each count is paired with the index of the form it should pick, 0 being the first. The
    // counts near 21 tell the rules apart: east-slavic gives 21 the form of 1, polish gives it the
    // last form, and 11 and 12 take the last form in spite of their final digits.
    const struct {
        const char* rule;
        std::vector<int64_t> counts;
        std::vector<int> forms;
    } cases[] = {
        {"one-other", {0, 1, 2, 11, 21, -1}, {1, 0, 1, 1, 1, 0}},
        {"one-up-to-one", {0, 1, 2, 100}, {0, 0, 1, 1}},
        {"single", {0, 1, 2}, {0, 0, 0}},
        {"east-slavic", {1, 2, 5, 11, 12, 21, 22, 25, 111, 112}, {0, 1, 2, 2, 2, 0, 1, 2, 2, 2}},
        {"polish", {1, 2, 5, 12, 21, 22, 25}, {0, 1, 2, 2, 2, 1, 2}},
        {"czech", {1, 2, 4, 5, 22}, {0, 1, 1, 2, 2}},
    };
    for (const auto& c : cases) {
        auto rule = PluralRule::Named(c.rule);
        ASSERT_TRUE(rule) << c.rule;
        for (size_t i = 0; i < c.counts.size(); ++i)
            EXPECT_EQ(rule->FormFor(c.counts[i]), c.forms[i]) << c.rule << " " << c.counts[i];
    }
    // The lowest int64_t has no positive counterpart, so a rule that simply negated the count
    // would overflow here.
    EXPECT_EQ(PluralRule::OneOther().FormFor(INT64_MIN), 1);
    EXPECT_FALSE(PluralRule::Named("two-forms"));
}

TEST(CatalogueTest, ReadsTextsAndPluralForms) {
    const Catalogue c = Catalogue::Read(
        "de",
        German({{"Close", "Schließen"},
                {"Needs {0} more gold", "Es fehlen noch {0} Gold"},
                {"Buy {0} upgrades", {"{0} Upgrade kaufen", "{0} Upgrades kaufen"}}}),
        "lang/de.json");
    EXPECT_EQ(c.Code(), "de");
    EXPECT_EQ(c.Language(), "Deutsch (de)");
    EXPECT_EQ(*c.Find("Close"), "Schließen");
    EXPECT_EQ(c.Find("Open"), nullptr);
    ASSERT_NE(c.FindForms("Buy {0} upgrades"), nullptr);
    EXPECT_EQ((*c.FindForms("Buy {0} upgrades"))[1], "{0} Upgrades kaufen");
    EXPECT_EQ(c.DecimalSeparator(), ",");
}

// A place lost or added in a translation names the language and the English text.
TEST(CatalogueTest, RefusesAPlaceMissingOrAddedAndAWrongFormCount) {
    const struct {
        nlohmann::json texts;
        const char* expected;
    } cases[] = {
        {{{"Needs {0} more gold", "Es fehlt Gold"}},
         "lang/de.json: \"Needs {0} more gold\": the Deutsch (de) translation \"Es fehlt Gold\" "
         "lacks {0}"},
        {{{"Gold: {0} of {1}", "Gold: {0} von {1} ({2})"}},
         "the Deutsch (de) translation \"Gold: {0} von {1} ({2})\" has {2}, which the English "
         "text does not"},
        {{{"{0:0.0}s per spawn", "{0} s je Gegenstand"}}, "lacks {0:0.0}"},
        {{{"Buy {0} upgrades", {"{0} Upgrade kaufen", "Upgrades kaufen"}}}, "lacks {0}"},
        {{{"Buy {0} upgrades", {"{0} Upgrade {1} kaufen", "{0} Upgrades kaufen"}}}, "has {1}"},
        {{{"Buy {0} upgrades", {"{0} Upgrades kaufen"}}},
         "must be a text, or a list of 2 forms for the plural rule one-other"},
        {{{"Close", ""}}, "the translation is empty"},
    };
    for (const auto& c : cases) {
        // The expected text is only searched for within the message, so most cases name just the
        // part that matters.
        const std::string error = ErrorOf(German(c.texts));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    // The singular form may leave the count out, as English "once" does.
    EXPECT_EQ(ErrorOf(German(
                  {{"Reset for hearts {0} times", {"Einmal neu starten", "{0}-mal neu starten"}}})),
              "");
    // With no texts in the document, the plural rule is the only thing left to refuse.
    nlohmann::json unknownRule = German(nlohmann::json::object());
    unknownRule["plural"] = "dual";
    EXPECT_NE(ErrorOf(unknownRule).find("\"dual\" is no plural rule"), std::string::npos);
    nlohmann::json extraKey = German(nlohmann::json::object());
    extraKey["comment"] = "";
    EXPECT_NE(ErrorOf(extraKey).find("comment: unknown key"), std::string::npos);
}

TEST(CatalogueTest, PlaceholdersAreTheNumberedPlacesWithTheirPatterns) {
    // A place with a pattern counts apart from the bare one, so a translation that loses the
    // pattern is caught. A letter, empty braces and an unclosed brace are not places.
    EXPECT_EQ(Catalogue::Placeholders("{0} of {1}, {0:0.##}% {x} {} {2"),
              (std::set<std::string>{"{0}", "{1}", "{0:0.##}"}));
}

}  // namespace
}  // namespace yr
