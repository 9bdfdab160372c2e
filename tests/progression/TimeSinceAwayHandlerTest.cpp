#include "progression/TimeSinceAwayHandler.h"

#include <gtest/gtest.h>

#include "platform/Button.h"

#include <sstream>

#include "ads/AdHub.h"
#include "app/ScriptRunner.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "harness/GameHarness.h"
#include "helpers/TestAdHub.h"
#include "platform/BackHandler.h"
#include "progression/SoulGemMenu.h"
#include "shell/UIScreen.h"

namespace yr {
namespace {

// An advert network that is always ready and ends every advert as told.
class FakeAdHub : public AdHub {
  public:
    using AdHub::AdHub;

    bool AdReady() const override { return true; }
    void ShowAd(AdResultCallback callback) override {
        ++shown;
        callback(result);
    }
    AdResult result = AdResult::Success;
    int shown = 0;
};

// A started game whose board is full of forge items, so its income stays put (20 × 2 gold a
// second) and no spawn changes it while the clocks move.
class TimeAwayTest : public testing::Test {
  protected:
    void SetUp() override {
        game.Step(2);
        board = game.Find<MergeManager>();
        away = game.Find<TimeSinceAwayHandler>();
        currencies = game.Find<CurrencyController>();
        ASSERT_TRUE(board && away && currencies);
        board->FillShop();
        ASSERT_EQ(board->GetEmptySlots(), 0);
    }

    // Away for `seconds` on both clocks; returns the amount the board would offer.
    double GoAway(int seconds) {
        game.Pause();
        game.DeviceClock().Advance(seconds);
        game.TrustedClock().Advance(seconds);
        game.Resume();
        return board->GetEarnings(seconds) * board->GlobalIncomeMultiplier();
    }

    bool AwayScreenOpen() { return away->screen && away->screen->IsOpen(); }

    void TearDown() override { SoulGemMenu::resetting = false; }

    test::GameHarness game;
    MergeManager* board = nullptr;
    TimeSinceAwayHandler* away = nullptr;
    CurrencyController* currencies = nullptr;
};

TEST_F(TimeAwayTest, AnHourAwayOpensTheScreenAfterTheDelayAndCollectPaysIt) {
    const double amount = GoAway(3600);
    EXPECT_DOUBLE_EQ(amount, 3600 * 40 / 10.0);
    game.Advance(4.9);
    EXPECT_FALSE(AwayScreenOpen()) << "the screen waits its open delay";
    game.Advance(1.1);
    ASSERT_TRUE(AwayScreenOpen());
    EXPECT_EQ(game.LabelText("AwayAmountLabel"), currencies->FormatToString(amount));
    EXPECT_EQ(game.LabelText("AwayDisplayText"), away->adUnavailableText);
    EXPECT_FALSE(game.GetScene().FindNode("AwayDoubleButton")->ActiveInHierarchy());

    const double before = currencies->currentGold;
    game.Click("AwayCollectButton");
    // The closing screen lets presses through; a bound press still reaching it pays nothing.
    game.GetScene().FindNode("AwayCollectButton")->GetComponent<Button>()->Click();
    EXPECT_FALSE(AwayScreenOpen());
    EXPECT_FALSE(away->isOpening);
    // The board's own income of that frame (at most every slot once) may come on top.
    EXPECT_GE(currencies->currentGold - before, amount);
    EXPECT_LE(currencies->currentGold - before, amount + 2 * 40);
}

TEST_F(TimeAwayTest, OnlyTwoMinutesOrMoreCountAsTimeAway) {
    struct Case {
        int seconds;
        bool opens;
        double paidSeconds;
    };
    // 10 hours and 100,000 seconds are paid as the 4-hour cap, 14,400 seconds.
    const Case cases[] = {
        {119, false, 0}, {120, true, 120}, {36000, true, 14400}, {100000, true, 14400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        GoAway(c.seconds);
        game.Advance(6);
        EXPECT_EQ(AwayScreenOpen(), c.opens);
        if (c.opens) {
            EXPECT_DOUBLE_EQ(away->amount, c.paidSeconds * 40 / 10.0);
            away->Collect();
            game.Advance(1);
        }
    }
}

// Ten rounds of moving the device clock four hours on, collecting and moving it back took gold
// from 5,910 to 587,128 in 130 s of play. Only the shorter of the two clocks' times is paid.
TEST_F(TimeAwayTest, MovingTheDeviceClockToAndFroPaysNoMoreThanTheTimeReallyAway) {
    double paid = 0;
    for (int round = 0; round < 10; ++round) {
        game.Pause();
        game.DeviceClock().Advance(14400);
        game.TrustedClock().Advance(1);
        game.Resume();
        game.Advance(6);
        game.TrustedClock().Advance(6);
        if (AwayScreenOpen()) {
            paid += away->amount;
            away->Collect();
        }
        game.DeviceClock().Advance(-14400);
        game.Advance(6);
        game.TrustedClock().Advance(6);
    }
    EXPECT_LE(paid, board->GetEarnings(130) * board->GlobalIncomeMultiplier());
}

// The same across a restart, where the trusted time left is the latest smithy's "Left".
TEST_F(TimeAwayTest, AfterARestartTheShorterOfTheTwoClocksIsPaid) {
    const struct {
        int device, trusted, paidSeconds;
    } cases[] = {{3600, 3600, 3600}, {14400, 60, 0}, {600, 3600, 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        game.Quit();
        game.DeviceClock().Advance(c.device);
        game.TrustedClock().Advance(c.trusted);
        game.Restart();
        game.Advance(6.5);
        board = game.Find<MergeManager>();
        away = game.Find<TimeSinceAwayHandler>();
        ASSERT_EQ(board->GetEmptySlots(), 0);
        EXPECT_EQ(AwayScreenOpen(), c.paidSeconds > 0);
        if (!AwayScreenOpen()) continue;
        EXPECT_DOUBLE_EQ(away->amount,
                         board->GetEarnings(c.paidSeconds) * board->GlobalIncomeMultiplier());
        away->Collect();
        game.Advance(1);
    }
}

TEST_F(TimeAwayTest, ReturningFromAnAdvertOpensNothingOnce) {
    board->NoteAdvertShown();
    GoAway(3600);
    game.Advance(6);
    EXPECT_FALSE(AwayScreenOpen());
    EXPECT_FALSE(board->Away().WaitingForAd());
    GoAway(3600);
    game.Advance(6);
    EXPECT_TRUE(AwayScreenOpen());
}

TEST_F(TimeAwayTest, ASkippedOpeningDuringAPrestigeResetLeavesLaterReturnsWorking) {
    GoAway(3600);
    game.Step(1);
    EXPECT_TRUE(away->isOpening);
    SoulGemMenu::resetting = true;
    game.Advance(6);
    EXPECT_FALSE(AwayScreenOpen());
    EXPECT_FALSE(away->isOpening);
    SoulGemMenu::resetting = false;
    GoAway(600);
    game.Advance(6);
    EXPECT_TRUE(AwayScreenOpen());
    EXPECT_DOUBLE_EQ(away->amount, 600 * 40 / 10.0);
}

TEST_F(TimeAwayTest, TheBackGestureOnTheAwayScreenCollectsAndLeavesLaterReturnsWorking) {
    const double amount = GoAway(3600);
    game.Advance(6);
    ASSERT_TRUE(AwayScreenOpen());
    const double before = currencies->currentGold;
    ASSERT_TRUE(BackHandler::CloseTopmost(game.GetScene()));
    EXPECT_FALSE(AwayScreenOpen());
    EXPECT_FALSE(away->isOpening);
    EXPECT_GE(currencies->currentGold - before, amount) << "the gold is not thrown away";
    game.Advance(1);
    GoAway(600);
    game.Advance(6);
    EXPECT_TRUE(AwayScreenOpen()) << "a later return opens the screen again";
    EXPECT_DOUBLE_EQ(away->amount, 600 * 40 / 10.0);
}

TEST_F(TimeAwayTest, AWatchedAdvertDoublesTheAmountAndCollectingPlaysTheGoldEffect) {
    auto* hub = test::TestAdHub::AddTo<FakeAdHub>(game.GetScene());
    int effects = 0;
    currencies->onAddGoldSpecial = [&effects] { ++effects; };
    const double amount = GoAway(3600);
    game.Advance(6);
    ASSERT_TRUE(AwayScreenOpen());
    EXPECT_EQ(game.LabelText("AwayDisplayText"), away->adReadyText);

    for (AdResult ignored : {AdResult::Fail, AdResult::Skip}) {
        hub->result = ignored;
        game.Click("AwayDoubleButton");
        EXPECT_DOUBLE_EQ(away->amount, amount);
        EXPECT_TRUE(game.ButtonInteractable("AwayDoubleButton"));
    }
    hub->result = AdResult::Success;
    game.Click("AwayDoubleButton");
    EXPECT_EQ(hub->shown, 3);
    EXPECT_DOUBLE_EQ(away->amount, 2 * amount);
    EXPECT_EQ(game.LabelText("AwayDisplayText"), away->adWatchedText);
    EXPECT_EQ(game.LabelText("AwayAmountLabel"), currencies->FormatToString(2 * amount));
    EXPECT_FALSE(game.GetScene().FindNode("AwayDoubleButton")->ActiveInHierarchy());

    const double before = currencies->currentGold;
    away->Collect();
    EXPECT_DOUBLE_EQ(currencies->currentGold - before, 2 * amount);
    EXPECT_EQ(effects, 1);
}

TEST_F(TimeAwayTest, ALargerRequestWhileOpenReplacesTheAmountAndUndoesTheDoubling) {
    test::TestAdHub::AddTo<FakeAdHub>(game.GetScene());
    GoAway(3600);
    game.Advance(6);
    away->DoubleUp();
    ASSERT_TRUE(away->adWatched);
    away->OpenMenu(1.0);  // smaller: ignored
    EXPECT_DOUBLE_EQ(away->amount, 2 * 14400.0);
    EXPECT_TRUE(away->adWatched);
    away->OpenMenu(50000.0);
    EXPECT_DOUBLE_EQ(away->amount, 50000.0);
    EXPECT_FALSE(away->adWatched);
    EXPECT_EQ(game.LabelText("AwayAmountLabel"), currencies->FormatToString(50000.0));
    EXPECT_FALSE(game.GetScene().FindNode("AwayDoubleButton")->ActiveInHierarchy())
        << "the double button stays as it was";
    const double before = currencies->currentGold;
    away->Collect();
    EXPECT_DOUBLE_EQ(currencies->currentGold - before, 50000.0);
}

TEST_F(TimeAwayTest, AStoredCapBelowFourHoursIsRaisedToFour) {
    SaveManager::SetInt("offlineMax", 2);
    SaveManager::Save();
    game.Restart();
    game.Step(2);
    EXPECT_EQ(game.Find<MergeManager>()->Income().OfflineHours(), 4);
}

// A new game as a script plays it: earn, buy speed, leave for an hour, collect.
TEST(TimeAwayScenarioTest, BuyingSpeedThenAnHourAwayPaysATenthOfTheIncome) {
    test::GameHarness game;
    std::istringstream script(
        "wait 480\n"  // the board fills with 20 daggers paying 2 gold a second each
        "click UpgradesButton\n"
        "click UpgradeBuyButton1\n"
        "print-key weaponSmithUpgrade1\n"
        "click UpgradeCloseButton\n"
        "wait 1\n"
        "pause\n"
        "clock device +3600\n"
        "clock trusted +3600\n"
        "resume\n"
        "wait 6\n"
        "print AwayAmountLabel\n");
    std::ostringstream out, err;
    ASSERT_EQ(RunScript(game.Session(), script, out, err), 0) << err.str();
    // 3600 s × 40 gold a second / 10.
    EXPECT_EQ(out.str(), "1\n14.4k\n");
    auto* currencies = game.Find<CurrencyController>();
    const double before = currencies->currentGold;
    std::istringstream collect("click AwayCollectButton\n");
    ASSERT_EQ(RunScript(game.Session(), collect, out, err), 0) << err.str();
    EXPECT_GE(currencies->currentGold - before, 14400.0);
    EXPECT_LE(currencies->currentGold - before, 14400.0 + 40.0);
}

// As the game ships, the away screen is there at once, at a return and at a start, before the
// player's first touch can land on what lies under it.
TEST(TimeAwayShippedTest, TheAwayScreenOpensBeforeTheFirstTouch) {
    test::GameHarness game(YARROWEN_SOURCE_CONTENT_DIR);
    game.Step(2);
    auto awayOpen = [&] {
        auto* away = game.Find<TimeSinceAwayHandler>();
        return away && away->screen && away->screen->IsOpen();
    };
    game.Pause();
    game.DeviceClock().Advance(3600);
    game.TrustedClock().Advance(3600);
    game.Resume();
    game.Step(1);  // the first frame after the return
    EXPECT_TRUE(awayOpen()) << "at a return";
    game.Find<TimeSinceAwayHandler>()->Collect();
    game.Advance(1);

    game.Quit();
    game.DeviceClock().Advance(3600);
    game.TrustedClock().Advance(3600);
    game.Restart();
    game.Step(2);  // the start, then the first frame drawn
    EXPECT_TRUE(awayOpen()) << "at a start";
}

}  // namespace
}  // namespace yr
