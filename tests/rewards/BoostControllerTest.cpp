/*
 * Checks the timed boosts from the offer to their end. After a wait on the device clock an offer
 * becomes available; taking it starts the boost, or first brings up a stronger supercharge in
 * return for an advert. An active boost ends by played time or the trusted clock, and the wait
 * begins again, so boostState goes from Waiting to Available to Active and back. The content is
 * the tests' own, and queued random values decide what is drawn, so they are queued ahead of the
 * draw.
 */
#include "rewards/BoostController.h"

#include <gtest/gtest.h>

#include "ads/AdHub.h"
#include "ads/AdTestContent.h"
#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "foundation/SaveManager.h"
#include "foundation/StatTracker.h"
#include "harness/GameHarness.h"
#include "platform/Random.h"
#include "shell/UIScreen.h"

namespace yr {
namespace {

// The figures are chosen to tell the paths apart: Level has a fraction to cut, Speed has weights 1
// and 3 that add up to 4, and Income has two variants that both weigh 0.
const char* kBoosts = R"({"boostTemplates": [
  {"boostType": "Level", "boostConfigs": [{"probability": 1, "data": {"magnitude": 2.7, "time": 30}}],
   "superchargeConfig": {"magnitude": 3, "time": 60}},
  {"boostType": "Speed", "boostConfigs": [{"probability": 1, "data": {"magnitude": 2, "time": 30}},
                                          {"probability": 3, "data": {"magnitude": 4, "time": 20}}],
   "superchargeConfig": {"magnitude": 5, "time": 60}},
  {"boostType": "Income", "boostConfigs": [{"probability": 0, "data": {"magnitude": 2, "time": 30}},
                                           {"probability": 0, "data": {"magnitude": 9, "time": 30}}],
   "superchargeConfig": {"magnitude": 5, "time": 60}},
  {"boostType": "Merge", "boostConfigs": [{"probability": 1, "data": {"magnitude": 1, "time": 30}}],
   "superchargeConfig": {"magnitude": 2, "time": 60}}]})";

class BoostTest : public testing::Test {
  protected:
    BoostTest()
        : content({{"boosts", kBoosts}, {"ads", test::AdsJson(1, -1, -1, -1)}}),
          game(content.Dir()) {}
    void SetUp() override {
        game.Step(2);
        boosts = game.Find<BoostController>();
        board = game.Find<MergeManager>();
        ASSERT_TRUE(boosts && board);
    }
    void Offer() {
        // The longest wait is 90 seconds, so 91 bring the offer whatever wait was drawn.
        game.DeviceClock().Advance(91);
        game.Step(1);
        ASSERT_EQ(boosts->boostState, BoostState::Available);
    }
    double Stat(const char* id) { return game.Find<StatTracker>()->GetStat(id); }

    // Must stay declared before `game`: members are built in the order of declaration, and the
    // game's constructor is given this content's folder.
    test::ExtraContent content;
    test::GameHarness game;
    BoostController* boosts = nullptr;
    MergeManager* board = nullptr;
};

TEST_F(BoostTest, TheOfferComesBetweenSixtyAndNinetySecondsOfPlay) {
    const double wait = boosts->SecondsToNextBoost();
    // A little under 60, since the steps in SetUp have already used up some of the wait.
    EXPECT_GE(wait, 59.9);
    EXPECT_LE(wait, 90.0);
    game.Advance(wait - 0.5);
    EXPECT_EQ(boosts->boostState, BoostState::Waiting);
    boosts->OpenBoostScreen();
    EXPECT_FALSE(boosts->boostScreen->IsOpen()) << "nothing on offer yet";
    game.Advance(1.0);
    EXPECT_EQ(boosts->boostState, BoostState::Available);
}

TEST_F(BoostTest, TheDeviceClockSetBackDelaysTheOfferByAsMuch) {
    // -100 + 91 leaves the clock 9 seconds before its start, so no offer comes. The 100 added
    // below puts it at 91, past any wait.
    game.DeviceClock().Advance(-100);
    game.Step(1);
    game.DeviceClock().Advance(91);
    game.Step(1);
    EXPECT_EQ(boosts->boostState, BoostState::Waiting);
    game.DeviceClock().Advance(100);
    game.Step(1);
    EXPECT_EQ(boosts->boostState, BoostState::Available);
}

TEST_F(BoostTest, KindsDrawFiveSixteenthsEachAndMergeOnlyOnARepeat) {
    struct Case {
        std::vector<float> values;
        BoostType kind;
    };
    // The first value picks among four kinds in equal quarters: 0.1, 0.3, 0.6 and 0.9. When it
    // lands on Merge a second value picks again, and that pick stands, so Merge gets 1/4 * 1/4 =
    // 1/16 and the others 1/4 + 1/16 = 5/16. The last value in each row is for the variant.
    for (const Case& c :
         {Case{{0.1f, 0.5f}, BoostType::Level}, Case{{0.3f, 0.5f}, BoostType::Speed},
          Case{{0.6f, 0.5f}, BoostType::Income}, Case{{0.9f, 0.1f, 0.5f}, BoostType::Level},
          Case{{0.9f, 0.9f, 0.5f}, BoostType::Merge}}) {
        for (float v : c.values) Random::QueueValue(v);
        EXPECT_EQ(boosts->GetRandomBoost().boostType, c.kind) << c.values[0];
        // Drops values a draw may have left over, which would otherwise shift the next case.
        Random::ClearQueue();
    }
}

TEST_F(BoostTest, VariantsByWeightAndAllZeroWeightsTakeTheFirst) {
    // The first variant holds 1 of the total weight of 4, so the border lies at 0.25; 0.2 and 0.26
    // fall on either side of it.
    Random::QueueValues({0.3f, 0.2f});  // Speed, r = 0.8 of 4: the first variant
    EXPECT_EQ(boosts->GetRandomBoost().boostData.magnitude, 2.0f);
    Random::QueueValues({0.3f, 0.26f});  // r = 1.04: the second
    EXPECT_EQ(boosts->GetRandomBoost().boostData.magnitude, 4.0f);
    // With a total of 0 there is nothing to weigh, and even a high value such as 0.9 gives the
    // first variant.
    Random::QueueValues({0.6f, 0.9f});  // Income, all weights 0
    EXPECT_EQ(boosts->GetRandomBoost().boostData.magnitude, 2.0f);
}

TEST_F(BoostTest, TextsSpeakOfItems) {
    using B = BoostController;
    // "level" is singular for a magnitude of 1 alone, and the time stays in seconds, so 600 is not
    // turned into minutes. A number outside the four kinds falls back to a general sentence.
    EXPECT_EQ(B::FormatBoostText(BoostType::Level, 2.7f, 30),
              "New items spawn 2.7 levels higher for 30 seconds");
    EXPECT_EQ(B::FormatBoostText(BoostType::Level, 1, 600),
              "New items spawn 1 level higher for 600 seconds");
    EXPECT_EQ(B::FormatBoostText(BoostType::Speed, 1.5f, 60),
              "New items spawn 1.5x faster for 60 seconds");
    EXPECT_EQ(B::FormatBoostText(BoostType::Income, 2, 60),
              "All items produce x2 gold for 60 seconds");
    EXPECT_EQ(B::FormatBoostText(BoostType::Merge, 2, 45),
              "Items merge 2 levels higher for 45 seconds");
    EXPECT_EQ(B::FormatBoostText(static_cast<BoostType>(7), 2, 45), "Activate a boost!");
}

TEST_F(BoostTest, ABoostRunsOnPlayedTimeOrTheTrustedClockAndEndsNeutral) {
    // Queued before the offer, because the offer already holds the boost that the press will
    // start.
    Random::QueueValues({0.1f, 0.5f});  // Level 2.7 for 30 s
    Offer();
    boosts->PressActivate();
    EXPECT_EQ(boosts->boostState, BoostState::Active);
    EXPECT_EQ(board->EmptyForgeIndex(), 2) << "2.7 levels act as 2";
    EXPECT_EQ(Stat("boosts"), 1);
    game.DeviceClock().Advance(10000);  // the device clock does not shorten it
    // Ten of the thirty seconds played, so the boost still runs. The trusted clock then passes the
    // whole time at once and ends it.
    game.Advance(10);
    EXPECT_EQ(boosts->boostState, BoostState::Active);
    game.TrustedClock().Advance(30);
    game.Step(1);
    EXPECT_EQ(boosts->boostState, BoostState::Waiting);
    EXPECT_EQ(board->EmptyForgeIndex(), 0);
}

TEST_F(BoostTest, TheThirdPressWithAnAdvertReadyOffersTheSuperchargeAndAnAdvertRunsIt) {
    // Two plain boosts count the supercharge down to 0. The 100 seconds on the trusted clock
    // outlast either one, so the next offer can begin.
    for (int i = 0; i < 2; ++i) {
        Offer();
        boosts->PressActivate();
        game.TrustedClock().Advance(100);
        game.Step(2);
    }
    EXPECT_EQ(boosts->SuperCountdown(), 0);
    Random::QueueValues({0.3f, 0.1f});  // Speed
    Offer();
    ASSERT_TRUE(AdHub::Ready());
    boosts->PressActivate();
    ASSERT_TRUE(boosts->superScreen->IsOpen());
    // The countdown is set again as soon as the supercharge is offered, before the advert is
    // watched.
    EXPECT_GE(boosts->SuperCountdown(), 2);
    EXPECT_EQ(game.LabelText("SuperText"), "New items spawn 5x faster for 60 seconds");
    game.Click("SuperWatchButton");
    boosts->RunSuperBoost();  // a second press while the advert shows does nothing
    EXPECT_EQ(game.Run("advert skip"), "");
    EXPECT_TRUE(boosts->superScreen->IsOpen()) << "a skipped advert changes nothing";
    EXPECT_EQ(Stat("superBoosts"), 0);
    game.Step(2);
    game.Click("SuperWatchButton");
    EXPECT_EQ(game.Run("advert finish"), "");
    EXPECT_EQ(Stat("superBoosts"), 1);
    // A supercharge also counts as a boost: two plain ones and this make 3.
    EXPECT_EQ(Stat("boosts"), 3);
    EXPECT_EQ(boosts->currentBoost.boostData.magnitude, 5.0f);
    EXPECT_FALSE(boosts->superScreen->IsOpen());
}

// A supercharge of new items on a board with no free slot would be wasted: the offer says so.
TEST_F(BoostTest, TheSuperchargeOfNewItemsWarnsOfAFullBoard) {
    // Sets the countdown to 0 directly, so the first press already offers the supercharge without
    // two boosts before it.
    SaveManager::SetInt("superCooldown", 0);
    // Puts an item in each slot, so that faster spawning would have no room. Emptying a single
    // slot below is enough to take the warning away.
    for (CenterToObject* slot : board->View().slots) slot->SetupAtIndex(0, false);
    Random::QueueValues({0.3f, 0.1f});  // Speed
    Offer();
    boosts->PressActivate();
    ASSERT_TRUE(boosts->superScreen->IsOpen());
    EXPECT_TRUE(game.GetScene().FindNode("SuperWarning")->ActiveInHierarchy());
    board->View().slots[0]->SetupEmpty();
    boosts->OpenBoostScreen();  // the offer shown again, with room now
    EXPECT_FALSE(game.GetScene().FindNode("SuperWarning")->ActiveInHierarchy());
}

TEST_F(BoostTest, TheSuperOfferClosedWithTheBackGestureComesBackOnTheButton) {
    SaveManager::SetInt("superCooldown", 0);
    Offer();
    boosts->PressActivate();
    // Closing the screen neither takes nor loses the offer, so the button can bring it back.
    // Skipping it is what starts the plain boost.
    boosts->superScreen->Close();
    game.Step(30);
    boosts->OpenBoostScreen();
    EXPECT_TRUE(boosts->superScreen->IsOpen());
    game.Click("SuperSkipButton");
    EXPECT_EQ(boosts->boostState, BoostState::Active);
}

TEST_F(BoostTest, ALateAdvertAnswerAfterTakingThePlainBoostPaysTheSuperchargeOnce) {
    SaveManager::SetInt("superCooldown", 0);
    Random::QueueValues({0.3f, 0.1f});
    Offer();
    boosts->PressActivate();
    // The advert is asked for first and then the plain boost is taken, so the answer arrives while
    // that boost is already active.
    boosts->RunSuperBoost();
    boosts->SkipSuper();  // the plain boost runs
    EXPECT_EQ(Stat("boosts"), 1);
    EXPECT_EQ(game.Run("advert finish"), "");
    EXPECT_EQ(Stat("superBoosts"), 1);
    EXPECT_EQ(Stat("boosts"), 1) << "the supercharge takes the plain boost's place: one boost";
    EXPECT_EQ(boosts->currentBoost.superCharged, true);
    // A second answer handed straight to the controller. The request was settled by the first, so
    // nothing more is paid.
    boosts->HandleAdResult(AdResult::Success);
    EXPECT_EQ(Stat("superBoosts"), 1);
}

}  // namespace
}  // namespace yr
