#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "rewards/DailyReward.h"
#include "telemetry/InGameNotifications.h"

namespace yr {
namespace {

// Words a player never reads on any screen of the shipped game: an advertising network's or a
// platform's name, "test", the developers' word for a reset, a count of one read as many, and
// shouting that nothing is there while treats are held.
const std::vector<std::pair<const char*, std::regex>>& NeverShown() {
    static const std::vector<std::pair<const char*, std::regex>> words = {
        {"test", std::regex(R"(\btest\b)", std::regex::icase)},
        {"a network's name", std::regex("admob|facebook|engineads", std::regex::icase)},
        {"a platform's name", std::regex("discord|google play|app store", std::regex::icase)},
        {"prestige", std::regex("prestige", std::regex::icase)},
        {"one of many", std::regex(R"(\b1 times\b)")},
        {"no treats", std::regex("NO TREATS")},
    };
    return words;
}

// Every text the screens are built with, shown or not yet, and the daily calendar's days.
TEST(WordsOnScreenTest, NoScreenSaysWhatAPlayerShouldNotRead) {
    test::GameHarness game(YARROWEN_SOURCE_CONTENT_DIR);
    game.Step(2);
    std::vector<std::pair<std::string, std::string>> texts;  // where, what
    for (const Label* label : game.GetScene().FindAllObjectsOfType<Label>())
        texts.emplace_back(label->GetNode()->Name(), label->text);
    const auto* daily = game.Find<DailyReward>();
    ASSERT_NE(daily, nullptr);
    for (size_t day = 0; day < daily->allRewards.size(); ++day)
        texts.emplace_back("day " + std::to_string(day + 1),
                           daily->allRewards[day].title + " " + daily->allRewards[day].description);
    ASSERT_GT(texts.size(), 100u);
    for (const auto& [where, what] : texts)
        for (const auto& [kind, pattern] : NeverShown())
            EXPECT_FALSE(std::regex_search(what, pattern))
                << where << " says " << kind << ": \"" << what << "\"";
    // The first day of a new game is no return.
    ASSERT_FALSE(daily->allRewards.empty());
    EXPECT_EQ(daily->allRewards[0].description.find("Welcome back"), std::string::npos);
}

// A notice's button on the main screen says what the notice is about, not only "!".
TEST(WordsOnScreenTest, EachNoticeOnTheBarSaysWhatItIsAbout) {
    test::GameHarness game(YARROWEN_SOURCE_CONTENT_DIR);
    game.Step(2);
    const auto* notices = game.Find<InGameNotifications>();
    ASSERT_NE(notices, nullptr);
    ASSERT_FALSE(notices->oneTimeNotifications.empty());
    for (const OneTimeNotification& notice : notices->oneTimeNotifications) {
        const std::string said = game.LabelText("Notice_" + notice.id + "Text");
        EXPECT_GE(said.size(), 4u) << notice.id << ": \"" << said << "\"";
    }
}

// The treats screen's Get more tells how treats are had: crafted for gems, or won.
TEST(WordsOnScreenTest, TheTreatsGetMoreSaysHowToGetThem) {
    test::GameHarness game(YARROWEN_SOURCE_CONTENT_DIR);
    game.Step(2);
    ASSERT_EQ(game.Run("call RuneSelectionMenu.Open"), "");
    game.Step(30);
    EXPECT_EQ(game.LabelText("TreatMoreButton"), "Get more");
    ASSERT_EQ(game.Run("click TreatMoreButton"), "");
    game.Step(30);
    const std::string told = game.LabelText("TutorialInfoText");
    EXPECT_NE(told.find("Craft"), std::string::npos) << told;
    EXPECT_NE(told.find("gems"), std::string::npos) << told;
    EXPECT_NE(told.find("Lucky boxes"), std::string::npos) << told;
}

}  // namespace
}  // namespace yr
