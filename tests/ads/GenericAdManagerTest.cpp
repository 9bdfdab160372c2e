/*
 * Takes the rewarded adverts of the desktop networks through loading, showing and answering. The
 * parameterised suite switches on one network per instance and checks the muting, the answer and
 * the count of watched adverts. Separate tests cover a failed load and its retry, a request made
 * too early, the texts of a small test screen, and load failures that repeat with the game's seed.
 * The content is written before the game that reads it is built, and frames must be stepped before
 * a load shows its outcome.
 */
#include "ads/GenericAdManager.h"

#include <gtest/gtest.h>

#include "ads/AdHub.h"
#include "ads/AdTestContent.h"
#include "ads/EngineAdManager.h"
#include "ads/FBAdManager.h"
#include "foundation/StatTracker.h"
#include "harness/GameHarness.h"
#include "platform/DesktopRewardedVideo.h"
#include "shell/AudioManager.h"
#include "shell/SoundPlayer.h"

namespace yr {
namespace {

// One desktop network at a time, loading at once and showing a one-second advert.
class DesktopNetworkTest : public testing::TestWithParam<int> {
  protected:
    // The test parameter is an index into the weights, in the order AdsJson takes them: 1 gives
    // -1, 1, -1, so only Facebook is on.
    static std::string Json(int network) {
        float w[3] = {-1, -1, -1};
        w[network] = 1;
        return test::AdsJson(w[0], w[1], w[2], -1);
    }
    DesktopNetworkTest() : content({{"ads", Json(GetParam())}}), game(content.Dir()) {}
    void SetUp() override { game.Step(3); }

    // Shows an advert and ends it as told; the result it answered, -1 for none.
    int Watch(const std::string& how) {
        int result = -1;
        // A separate value, so a failed check tells "no advert was ready" (-2) from "shown but
        // never answered" (-1).
        if (!AdHub::Ready()) return -2;
        AdHub::Instance()->ShowAd([&](AdResult r) { result = static_cast<int>(r); });
        game.Step(1);
        auto* audio = game.Find<AudioManager>();
        EXPECT_TRUE(audio->audioSource->Mute()) << "silent while the advert plays";
        // The advert lasts one second, so after 1.5 the same skip command that otherwise gives
        // Skip must give Success.
        if (how == "wait") game.Advance(1.5);
        EXPECT_EQ(game.Run(how == "wait" ? "advert skip" : "advert " + how), "");
        EXPECT_FALSE(audio->audioSource->Mute()) << "sound back however it ended";
        return result;
    }
    double Watched() { return game.Find<StatTracker>()->GetStat("adsWatched"); }

    test::ExtraContent content;
    test::GameHarness game;
};

TEST_P(DesktopNetworkTest, WatchedToTheEndPaysAndCountsClosedEarlyIsASkip) {
    EXPECT_EQ(Watch("skip"), static_cast<int>(AdResult::Skip));
    EXPECT_EQ(Watched(), 0);
    game.Step(2);  // the next advert loads
    EXPECT_EQ(Watch("finish"), static_cast<int>(AdResult::Success));
    EXPECT_EQ(Watched(), 1);
    game.Step(2);
    EXPECT_EQ(Watch("wait"), static_cast<int>(AdResult::Success))
        << "closed after the countdown ran out: watched";
    game.Step(2);
    EXPECT_EQ(Watch("fail"), static_cast<int>(AdResult::Fail));
    // Four adverts were shown and two counted: the finished one and the one waited out. The skip
    // and the failure add nothing.
    EXPECT_EQ(Watched(), 2);
}

INSTANTIATE_TEST_SUITE_P(AdMobFacebookEngine, DesktopNetworkTest, testing::Values(0, 1, 2));

TEST(GenericAdManagerTest, AFailedLoadIsLoggedAndTriedAgainTenSecondsLater) {
    test::ExtraContent content({{"ads", test::AdsJson(1, -1, -1, -1)}});
    test::GameHarness game(content.Dir());
    auto* service =
        game.GetScene().FindNode("AdMobRewardedVideo")->GetComponent<DesktopRewardedVideo>();
    // Set before the first frames run, so that the loads made in them fail instead of leaving an
    // advert ready.
    service->settings.failureRate = 1.0f;
    auto* adMob = game.Find<GenericAdManager>();
    game.Step(2);
    adMob->HandleRewardBasedVideoFailedToLoad(3);
    EXPECT_EQ(adMob->adState, AdState::NotReady);
    // Loads succeed again from here, so only the wait for the retry keeps the advert away: not
    // ready at 9.5 seconds, ready at 10.5.
    service->settings.failureRate = 0.0f;
    game.Advance(9.5);
    EXPECT_FALSE(AdHub::Ready());
    game.Advance(1.0);
    EXPECT_TRUE(AdHub::Ready());
}

TEST(GenericAdManagerTest, ShowWhileNotReadyKeepsTheCallbackAndAnswersNothing) {
    test::ExtraContent content({{"ads", test::AdsJson(1, -1, -1, -1)}});
    test::GameHarness game(content.Dir());
    auto* adMob = game.Find<GenericAdManager>();
    bool answered = false;
    adMob->ShowAd([&](AdResult) { answered = true; });  // before the first load
    // Three frames give the advert time to load; its arrival must not set off the callback kept
    // from the early request.
    game.Step(3);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(adMob->resultCallback);
}

}  // namespace
}  // namespace yr

#include "ads/AdMobTest.h"
#include "platform/Label.h"

namespace yr {
namespace {

TEST(AdMobTestScreenTest, SaysUnavailableThenHowTheAdvertEnded) {
    test::ExtraContent content({{"ads", test::AdsJson(1, -1, -1, -1)}});
    test::GameHarness game(content.Dir());
    Node* node = game.GetScene().CreateNode("AdMobTest");
    auto* screen = node->AddComponent<AdMobTest>();
    screen->output = node->AddComponent<Label>();
    // Asked before the manager is assigned and before any frame has run, so there is no advert to
    // show.
    screen->Test();
    EXPECT_EQ(screen->output->text, "Ad Unavailable");
    screen->adManager = game.Find<GenericAdManager>();
    game.Step(3);
    screen->Test();
    EXPECT_EQ(game.Run("advert finish"), "");
    EXPECT_EQ(screen->output->text, "Success!");
}

}  // namespace
// Which loads of a desktop network fail, over twenty loads of a game started with `seed`.
std::string FailedLoads(std::uint64_t seed) {
    std::string json = test::AdsJson(1, -1, -1, -1);
    const std::string never = "\"failureRate\": 0,";
    // The text searched for must match AdsJson's spelling to the comma, or find gives npos and
    // replace throws. Only the first match changes, which is the adMob section, the one network
    // switched on here.
    json.replace(json.find(never), never.size(), "\"failureRate\": 0.5,");
    test::ExtraContent content({{"ads", json}});
    test::GameHarness game(content.Dir(), seed);
    game.Step(2);  // the adapter has started: the events are the test's from here
    auto* service =
        game.GetScene().FindNode("AdMobRewardedVideo")->GetComponent<DesktopRewardedVideo>();
    std::string outcomes;
    RewardedVideoEvents events;
    events.loaded = [&] { outcomes += '+'; };
    events.failedToLoad = [&](int) { outcomes += '-'; };
    service->Initialise("test", std::move(events));
    for (int i = 0; i < 20; ++i) {
        service->Load("unit");
        // Two frames let each load answer before the next begins, adding one plus or minus to the
        // string.
        game.Step(2);
    }
    return outcomes;
}

TEST(DesktopNetworkFailuresTest, TheFailuresFollowTheGamesSeed) {
    const std::string first = FailedLoads(1);
    // A load that answered twice or not at all would change the length, so this is settled before
    // the runs are compared.
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(FailedLoads(1), first) << "the same seed fails the same loads";
    EXPECT_NE(FailedLoads(2), first) << "another seed, other failures";
}

}  // namespace yr
