/*
 * Checks the bonuses earned by watching adverts: double income, a filled board and auto merge,
 * each with its countdown. A test asks for a bonus and lets the test hub answer the advert, or
 * activates the bonus directly. Their time runs on the trusted clock, so the tests move that clock
 * by hand and then advance the game to let the manager notice. The end of the double income is
 * stored and taken up again after a restart.
 */
#include "foundation/DateText.h"
#include "rewards/BonusManager.h"

#include <gtest/gtest.h>

#include "board/BoardTestSupport.h"
#include "foundation/SaveManager.h"
#include "helpers/TestAdHub.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "rewards/AutoMerger.h"
#include "rewards/FormatMMSS.h"

namespace yr::test {
namespace {

class BonusManagerTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        // The hub goes into the game's scene, so the base set-up must come first.
        hub = TestAdHub::AddTo(game.GetScene());
        bonuses = BonusManager::Instance();
        ASSERT_NE(bonuses, nullptr);
    }
    // Gold the board pays over ten seconds.
    double GoldOverTenSeconds() {
        const double before = Gold();
        game.Advance(10.0);
        return Gold() - before;
    }
    void RestartHoldingSpawns() {
        game.Restart();
        game.Step(1);
        board = game.Find<MergeManager>();
        // The hub was added to the scene from before the restart, so the new one needs its own,
        // and the pointers are fetched again.
        hub = TestAdHub::AddTo(game.GetScene());
        bonuses = BonusManager::Instance();
    }
    std::string Badge() { return game.LabelText("DoubleBadgeText"); }

    TestAdHub* hub = nullptr;
    BonusManager* bonuses = nullptr;
};

TEST_F(BonusManagerTest, DoubleIncomeRunsFifteenMinutesOfTrustedTimeAcrossARestart) {
    Lay({3, 3, 4, 5});
    game.Advance(2.0);  // every slot's income timer under way
    const double single = GoldOverTenSeconds();
    ASSERT_GT(single, 0.0);
    ASSERT_EQ(game.Run("call BonusManager.Double"), "");
    hub->Finish(AdResult::Success);
    game.Step(1);
    EXPECT_NEAR(GoldOverTenSeconds(), 2.0 * single, 1e-9);
    EXPECT_FALSE(game.ButtonInteractable("BonusDoubleButton"));

    game.TrustedClock().Advance(5 * 60);
    game.Advance(1.0);
    // Saved by hand so that the same items earn after the restart; otherwise the gold could not be
    // compared with `single`.
    board->SaveLevel();
    RestartHoldingSpawns();
    game.Advance(1.0);
    EXPECT_TRUE(bonuses->IsDoubleActive());
    // Play alone does not move the trusted clock: some twelve seconds were played since the bonus
    // began, and the badge still shows a full ten minutes.
    EXPECT_EQ(Badge(), "10:00");  // 15 minutes less the 5 before the restart
    EXPECT_NEAR(GoldOverTenSeconds(), 2.0 * single, 1e-9);

    game.DeviceClock().Advance(3600);  // the device clock does not end it
    game.Advance(2.0);
    EXPECT_TRUE(bonuses->IsDoubleActive());
    game.TrustedClock().Advance(10 * 60);
    game.Advance(2.0);
    EXPECT_FALSE(bonuses->IsDoubleActive());
    EXPECT_NEAR(GoldOverTenSeconds(), single, 1e-9);
}

TEST_F(BonusManagerTest, FailedSkippedRepeatedOrLateAdvertsGrantOnce) {
    Lay({});
    bonuses->Fill();
    // A skip gives nothing and also closes the request, so the success that follows finds nothing
    // to pay and the 20 slots stay empty.
    hub->Finish(AdResult::Skip);
    hub->Finish(AdResult::Success);  // a second answer to the same request
    EXPECT_EQ(board->GetEmptySlots(), 20);
    bonuses->Fill();
    hub->Finish(AdResult::Success);
    hub->Finish(AdResult::Success);
    EXPECT_EQ(board->GetEmptySlots(), 8);  // 12 once, not 24
    EXPECT_TRUE(bonuses->IsFillCoolingDown());
    EXPECT_EQ(SaveManager::GetString("fillCooldown", ""),
              SaveDateTime(game.TrustedClock().Now().AddSeconds(600)));
}

TEST_F(BonusManagerTest, AFillWithFiveEmptySlotsStillCoolsDownTenMinutes) {
    // Fifteen items leave five of the 20 slots free, fewer than the twelve a fill can bring. The
    // cooldown is not shortened for that.
    Lay({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    bonuses->ActivateFill();
    EXPECT_EQ(board->GetEmptySlots(), 0);
    EXPECT_EQ(game.LabelText("BonusFillTime"), "10:00");
    // 593 of the 600 seconds gone leave 7, shown as "00:07".
    game.TrustedClock().Advance(9 * 60 + 53);
    game.Advance(1.0);
    EXPECT_EQ(game.LabelText("BonusFillTime"), "00:07");
    game.TrustedClock().Advance(7);
    game.Advance(1.0);
    EXPECT_FALSE(bonuses->IsFillCoolingDown());
    EXPECT_EQ(game.LabelText("BonusFillTime"), "");
}

TEST_F(BonusManagerTest, HalfHourOfDoubleIncomeStacksUpToFortyFiveMinutes) {
    struct Case {
        int minutesLeft;  // of a running double; 0 when none runs
        int expected;
    };
    // Half an hour is added to what is left, up to 45 minutes: 20 + 30 = 50 is cut to 45, 10 + 30
    // gives 40, and with none running it is 30.
    for (Case c : {Case{20, 45}, Case{10, 40}, Case{0, 30}}) {
        SCOPED_TRACE(c.minutesLeft);
        if (c.minutesLeft > 0) {
            bonuses->ActivateDoubleBoost();
            // A fresh double lasts 15 minutes, so the clock moves on by 5 to leave 10. For 20 the
            // amount is negative and sets the clock back 5 minutes; the end is then written
            // directly.
            game.TrustedClock().Advance((15 - c.minutesLeft) * 60);
            if (c.minutesLeft > 15)
                bonuses->doubleUpTime = game.TrustedClock().Now().AddSeconds(c.minutesLeft * 60);
        }
        bonuses->ActivateDoubleHalfHour();
        EXPECT_EQ(bonuses->doubleUpTime.SecondsSince(game.TrustedClock().Now()), c.expected * 60);
        // Lets the double run out, so that the next case starts with none.
        game.TrustedClock().Advance(c.expected * 60);
        game.Advance(1.0);
        ASSERT_FALSE(bonuses->IsDoubleActive());
    }
}

TEST_F(BonusManagerTest, AutoMergeShowsItsBadgeUntilTheMergerEnds) {
    Lay({2, 2});
    ASSERT_EQ(game.Run("call BonusManager.AutoMerge"), "");
    hub->Finish(AdResult::Success);
    EXPECT_TRUE(game.Find<AutoMerger>()->CurrentlyMerging());
    EXPECT_EQ(game.LabelText("AutoMergeBadgeText"), "05:00");
    game.Advance(1.0);
    EXPECT_EQ(Item(0), 3);  // merged by itself
    game.TrustedClock().Advance(5 * 60);
    game.Advance(2.5);
    EXPECT_FALSE(bonuses->IsAutoMerging());
    EXPECT_FALSE(game.Find<AutoMerger>()->CurrentlyMerging());
}

TEST(FormatMMSSTest, MinutesAndSecondsWithTwoDigits) {
    // Hours are dropped, so 3,661 seconds read "01:01", and a time already past reads "00:00"
    // instead of a negative one.
    struct Case {
        long long seconds;
        const char* text;
    };
    for (Case c : {Case{247, "04:07"}, Case{29 * 60 + 5, "29:05"}, Case{0, "00:00"},
                   Case{3600 + 61, "01:01"}, Case{-5, "00:00"}})
        EXPECT_EQ(FormatMMSS(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace yr::test
