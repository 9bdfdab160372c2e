/*
 * Checks the away text built from the seconds away and the hour cap, then that the away screen
 * shows such a text after a pause.
 */
#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "progression/AwaySummary.h"

namespace yr::test {
namespace {

// 125 seconds read as 2 min, the spare 5 dropped; 3900 as 1 h 5 min. From a day up, days and hours
// are shown. A cap of 1 takes the singular hour.
TEST(AwaySummaryTest, SaysHowLongTheRateAndTheCap) {
    struct Case {
        double seconds;
        int cap;
        const char* away;
        const char* hours;
    } cases[] = {{125, 4, "2 min", "4 hours"},
                 {3600 + 5 * 60, 1, "1 h 5 min", "1 hour"},
                 {2 * 86400 + 3 * 3600, 8, "2 d 3 h", "8 hours"}};
    for (const Case& c : cases)
        EXPECT_EQ(AwaySummary::TextFor(c.seconds, c.cap),
                  std::string("You were away ") + c.away +
                      ".\nYour smithies earned a tenth of their live rate, for up to " + c.hours +
                      ".");
}

TEST(AwaySummaryTest, TheAwayScreenOpensWithIt) {
    GameHarness game;
    game.Advance(30);
    game.Run("pause");
    // Both clocks move by the same hour while the game is paused. The check matches just the start
    // of the label, and zero minutes are still written out.
    game.Run("clock device +3600");
    game.Run("clock trusted +3600");
    game.Run("resume");
    game.Advance(6);
    EXPECT_EQ(game.LabelText("AwaySummary").rfind("You were away 1 h 0 min.", 0), 0u)
        << game.LabelText("AwaySummary");
}

}  // namespace
}  // namespace yr::test
