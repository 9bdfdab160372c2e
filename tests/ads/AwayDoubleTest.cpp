/*
 * Plays the return from an hour away and checks what the doubling advert does to the gold
 * collected. The fixture stages the absence and leaves the away screen open with an advert ready.
 * The tests then click the double button and end the advert by console command: watched, skipped,
 * or finished only after the screen was collected. Payment is measured as the change in the gold
 * balance from the moment the fixture is ready.
 */
#include <gtest/gtest.h>

#include "ads/AdHub.h"
#include "ads/AdTestContent.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "harness/GameHarness.h"
#include "progression/TimeSinceAwayHandler.h"
#include "shell/UIScreen.h"

namespace yr {
namespace {

// An hour away with a full board, on content whose one network is a desktop AdMob.
class AwayDoubleTest : public testing::Test {
  protected:
    AwayDoubleTest() : content({{"ads", test::AdsJson(1, -1, -1, -1)}}), game(content.Dir()) {}
    void SetUp() override {
        game.Step(2);
        board = game.Find<MergeManager>();
        away = game.Find<TimeSinceAwayHandler>();
        currencies = game.Find<CurrencyController>();
        board->FillShop();
        game.Pause();
        // Both clocks move by the same hour while the game is paused, so neither contradicts the
        // other on return.
        game.DeviceClock().Advance(3600);
        game.TrustedClock().Advance(3600);
        game.Resume();
        plain = board->GetEarnings(3600) * board->GlobalIncomeMultiplier();
        game.Advance(6.0);
        ASSERT_TRUE(away->screen->IsOpen());
        ASSERT_TRUE(AdHub::Ready());
        // Read after the six seconds, so gold earned during them stays out of the difference.
        before = currencies->currentGold;
    }

    test::ExtraContent content;
    test::GameHarness game;
    MergeManager* board = nullptr;
    TimeSinceAwayHandler* away = nullptr;
    CurrencyController* currencies = nullptr;
    double plain = 0, before = 0;
};

TEST_F(AwayDoubleTest, AWatchedAdvertPaysTwiceThePlainAmount) {
    game.Click("AwayDoubleButton");
    EXPECT_EQ(game.Run("advert finish"), "");
    EXPECT_DOUBLE_EQ(away->amount, 2 * plain);
    EXPECT_FALSE(game.GetScene().FindNode("AwayDoubleButton")->ActiveInHierarchy());
    away->Collect();
    // One per cent of an hour is 36 seconds of income, room for what the board earns meanwhile.
    EXPECT_NEAR(currencies->currentGold - before, 2 * plain, plain * 0.01);
}

// Closed before its end, the advert pays nothing and says so for a moment, taking no touch.
TEST_F(AwayDoubleTest, ASkippedAdvertPaysNothingExtraSaysSoAndTheScreenStays) {
    game.Click("AwayDoubleButton");
    EXPECT_EQ(game.Run("advert skip"), "");
    EXPECT_DOUBLE_EQ(away->amount, plain);
    EXPECT_TRUE(away->screen->IsOpen());
    EXPECT_TRUE(game.GetScene().FindNode("AwayDoubleButton")->ActiveInHierarchy());
    Node* notice = game.GetScene().FindNode("AdvertNoReward");
    EXPECT_TRUE(notice->ActiveInHierarchy());
    EXPECT_FALSE(notice->raycastTarget);
    game.Advance(3.5);
    EXPECT_FALSE(notice->ActiveInHierarchy());
}

TEST_F(AwayDoubleTest, AnAnswerAfterTheScreenWasCollectedPaysTheDoubleOnce) {
    game.Click("AwayDoubleButton");
    away->Collect();  // the screen closes before the advert ends
    EXPECT_EQ(game.Run("advert finish"), "");
    // A second answer by hand must not raise the total to three times the plain amount.
    away->DoubleEarnings(AdResult::Success);
    EXPECT_NEAR(currencies->currentGold - before, 2 * plain, plain * 0.01);
}

}  // namespace
}  // namespace yr
