/*
 * Checks how AdHub chooses among four networks and how it handles the answer to an advert. SetUp
 * puts fake adapters into the hub of a running game and resets the settings, so each test enables
 * just the networks it needs. The choice tests go through Draw, which fixes the random value; the
 * later ones call ShowAd and follow the callback, the ready state and the away offer.
 */
#include "ads/AdHub.h"

#include <gtest/gtest.h>

#include "ads/AdTestContent.h"
#include "board/MergeManager.h"
#include "harness/GameHarness.h"
#include "platform/Random.h"

namespace yr {
namespace {

// A network that is ready as told and keeps the callback of its last show.
class FakeAdapter : public AdAdapter {
  public:
    bool AdReady() const override { return ready; }
    // Keeps the callback without calling it, so the advert counts as on screen until the test
    // answers.
    void ShowAd(AdResultCallback callback) override {
        ++shown;
        last = std::move(callback);
    }
    bool ready = true;
    int shown = 0;
    AdResultCallback last;
};

class AdHubChoiceTest : public testing::Test {
  protected:
    void SetUp() override {
        game.Step(2);
        hub = game.Find<AdHub>();
        ASSERT_TRUE(hub);
        hub->adMob = &adMob;
        hub->facebookAd = &facebook;
        hub->engineAd = &engine;
        hub->tovoAd = &house;
        // With default settings no network is eligible, whatever its adapter says.
        hub->adSettings = {};
    }
    // Queues exactly one value, so a weighted choice is repeatable.
    AdType Draw(float value) {
        Random::QueueValues({value});
        return hub->GetAdToShow();
    }

    test::GameHarness game;
    AdHub* hub = nullptr;
    FakeAdapter adMob, facebook, engine, house;
};

// The weights add up to 4, and AdMob holds r up to and including 1: 0.25 gives r = 1 and still
// picks it, while 0.375 gives 1.5 and falls to EngineAds.
TEST_F(AdHubChoiceTest, TwoReadyNetworksWithWeightsOneAndThree) {
    hub->adSettings.adMobAd = {true, false, 1.0f};
    hub->adSettings.engineAd = {true, false, 3.0f};
    struct Case {
        float value;  // r = value × 4
        AdType expected;
    };
    for (const Case& c : {Case{0.0f, AdType::AdMob}, Case{0.25f, AdType::AdMob},
                          Case{0.375f, AdType::EngineAds}, Case{0.99f, AdType::EngineAds}})
        EXPECT_EQ(Draw(c.value), c.expected) << "r = " << c.value * 4;
}

TEST_F(AdHubChoiceTest, AlwaysShowWinsAndTheEarlierOfTwoWins) {
    hub->adSettings.adMobAd = {true, false, 1.0f};
    hub->adSettings.engineAd = {true, true, 1.0f};
    hub->adSettings.tovoAd = {true, true, 1.0f};
    EXPECT_EQ(Draw(0.0f), AdType::EngineAds);
    EXPECT_EQ(Random::Queued(), 1u) << "no draw when a network is chosen outright";
    // The unused value would otherwise be drawn by whatever asks for a random number next.
    Random::ClearQueue();
}

TEST_F(AdHubChoiceTest, UnreadyOrDisabledNetworksNeitherWeighNorWin) {
    hub->adSettings.adMobAd = {true, false, 5.0f};
    hub->adSettings.facebook = {false, false, 5.0f};
    hub->adSettings.tovoAd = {true, false, 1.0f};
    adMob.ready = false;
    EXPECT_EQ(Draw(0.99f), AdType::Tovo);
    house.ready = false;
    // EngineAds is also the answer when nothing can be shown, so the result alone does not prove
    // that a network is ready; AdReady tells the two apart.
    EXPECT_EQ(Draw(0.5f), AdType::EngineAds) << "nothing eligible";
    EXPECT_FALSE(hub->AdReady());
}

// With a total of 0 the draw gives r = 0 for any value, so the order of the networks decides.
TEST_F(AdHubChoiceTest, AllWeightsZeroChoosesTheFirstEligible) {
    hub->adSettings.facebook = {true, false, 0.0f};
    hub->adSettings.tovoAd = {true, false, 0.0f};
    EXPECT_EQ(Draw(0.7f), AdType::Facebook);
}

TEST_F(AdHubChoiceTest, FacebookChoiceGoesToTheFacebookAdapter) {
    hub->adSettings.facebook = {true, false, 1.0f};
    hub->ShowAd([](AdResult) {});
    EXPECT_EQ(facebook.shown, 1);
    EXPECT_EQ(engine.shown, 0);
}

TEST_F(AdHubChoiceTest, OneAdvertAtATimeAndEachCallbackAnsweredOnce) {
    hub->adSettings.adMobAd = {true, false, 1.0f};
    int successes = 0;
    hub->ShowAd([&](AdResult r) { successes += r == AdResult::Success; });
    EXPECT_FALSE(AdHub::Ready()) << "no second advert while one is on screen";
    hub->ShowAd([&](AdResult) { ADD_FAILURE() << "a second press is ignored"; });
    EXPECT_EQ(adMob.shown, 1);
    // Copied so that the same callback can be called twice, as a network that reports its result
    // twice would do.
    auto answer = adMob.last;
    answer(AdResult::Success);
    answer(AdResult::Success);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(AdHub::Ready());
}

TEST_F(AdHubChoiceTest, EveryShowSetsTheWaitFlagAndTheNextReturnSkipsTheAwayOfferOnce) {
    auto* board = game.Find<MergeManager>();
    ASSERT_FALSE(board->Away().WaitingForAd());
    hub->ShowAd([](AdResult) {});  // nothing ready: shown nowhere, the flag is set all the same
    EXPECT_TRUE(board->Away().WaitingForAd());
    board->FillShop();
    // Moves both clocks by the same amount during a pause, then lets six seconds pass before
    // checking whether the away screen is up.
    auto awayFor = [&](int seconds) {
        game.Pause();
        game.DeviceClock().Advance(seconds);
        game.TrustedClock().Advance(seconds);
        game.Resume();
        game.Advance(6.0);
        return game.GetScene().FindNode("AwayScreen")->ActiveInHierarchy();
    };
    // The first return uses up the flag and shows no offer; the second, equally long, finds it
    // cleared and does.
    EXPECT_FALSE(awayFor(3600)) << "coming back from an advert is not a time away";
    EXPECT_FALSE(board->Away().WaitingForAd());
    EXPECT_TRUE(awayFor(3600));
}

}  // namespace
}  // namespace yr
