// The Facebook and EngineAds adapters against a network whose every event the test sends.
#include <gtest/gtest.h>

#include <vector>

#include "ads/EngineAdManager.h"
#include "ads/FBAdManager.h"
#include "foundation/StatTracker.h"
#include "harness/GameHarness.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RewardedVideoService.h"

namespace yr {
namespace {

// A network that loads, shows and answers only when told.
class ScriptedNetwork : public RewardedVideoService {
  public:
    // Keeps the adapter's callbacks so that a test can fire them by hand.
    void Initialise(const std::string&, RewardedVideoEvents given) override {
        events = std::move(given);
    }
    // Starts a load without an outcome: the test follows with FinishLoad or events.failedToLoad.
    void Load(const std::string&) override {
        ++loads;
        loaded = false;
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        if (showing) return;  // one video at a time, as the desktop networks do
        ++shows;
        showing = true;
        loaded = false;
        // Runs inside Show, so the adapter handles the opening before its own call returns.
        if (events.opened) events.opened();
    }
    void FinishLoad() {
        loaded = true;
        if (events.loaded) events.loaded();
    }
    // A watched video sends the reward before the close, and a skipped one sends only the close.
    // `showing` is cleared first, so a callback may already show the next video.
    void Close(bool watched) {
        showing = false;
        if (watched && events.rewarded) events.rewarded("reward", 1);
        if (events.closed) events.closed();
    }

    RewardedVideoEvents events;
    int loads = 0;
    int shows = 0;
    bool loaded = false;
    bool showing = false;
};

class AdAdaptersTest : public ::testing::Test {
  protected:
    // Puts the adapter on a new node in the running scene with the game's own StatTracker, the one
    // Watched reads.
    template <class Adapter>
    Adapter* Add(const char* name) {
        return game.GetScene().CreateNode(name)->AddComponent<Adapter>(*game.Find<StatTracker>());
    }
    AdResultCallback Record() {
        return [this](AdResult result) { answers.push_back(result); };
    }
    double Watched() { return game.Find<StatTracker>()->GetStat("adsWatched"); }

    test::GameHarness game;
    ScriptedNetwork network;
    std::vector<AdResult> answers;
};

// The load that fails here belongs to the second video, while the callback still belongs to the
// first. Only the close may answer that one.
TEST_F(AdAdaptersTest, FacebookALoadFailureOfTheNextAdvertNeverAnswersTheOneOnScreen) {
    auto* facebook = Add<FBAdManager>("ScriptedFacebook");
    facebook->rewardedVideoAd = &network;
    game.Step(1);
    network.FinishLoad();
    // The tests compare with this starting value, so they do not depend on the count being zero.
    const double before = Watched();
    facebook->ShowAd(Record());
    EXPECT_EQ(network.loads, 2) << "the impression asks for the next video at once";
    network.events.failedToLoad(3);
    EXPECT_TRUE(answers.empty()) << "the video on screen is still playing";
    network.Close(true);
    EXPECT_EQ(answers, std::vector<AdResult>{AdResult::Success});
    EXPECT_EQ(Watched(), before + 1);
    // The callback was used up by the close, so this failure finds nobody to answer.
    network.events.failedToLoad(3);
    EXPECT_EQ(answers.size(), 1u) << "an answered video is not answered again";
}

TEST_F(AdAdaptersTest, FacebookShowAdTwiceShowsOneVideoAndAWaitingRequestHearsAFailedLoad) {
    auto* facebook = Add<FBAdManager>("ScriptedFacebook");
    facebook->rewardedVideoAd = &network;
    game.Step(1);
    network.FinishLoad();
    // Has to exist before the calls, as it captures what is logged during its lifetime.
    LogCapture log;
    facebook->ShowAd(Record());
    facebook->ShowAd(Record());
    // The first show used up the loaded video, so the second call finds none and logs that
    // instead.
    EXPECT_EQ(network.shows, 1);
    EXPECT_TRUE(log.Contains("Ad not loaded!"));
    network.Close(false);
    EXPECT_EQ(answers, std::vector<AdResult>{AdResult::Skip});
    // Asked while nothing is loaded: the request waits, and a failed load answers it.
    facebook->ShowAd(Record());
    // The load requested at the impression never finished, so the new request was still waiting
    // when this failure came.
    network.events.failedToLoad(3);
    EXPECT_EQ(answers, (std::vector<AdResult>{AdResult::Skip, AdResult::Fail}));
}

// Calls the result handler directly, without a show, to separate the two cases: without a callback
// neither the count nor the answers change, and with one both do.
TEST_F(AdAdaptersTest, EngineAdsAFinishedResultWithNoCallbackCountsNothing) {
    auto* engine = Add<EngineAdManager>("ScriptedEngineAds");
    engine->service = &network;
    game.Step(1);
    const double before = Watched();
    engine->HandleShowResult(EngineAdManager::ShowResult::Finished);
    EXPECT_EQ(Watched(), before);
    engine->actionCallback = Record();
    engine->HandleShowResult(EngineAdManager::ShowResult::Finished);
    EXPECT_EQ(answers, std::vector<AdResult>{AdResult::Success});
    EXPECT_EQ(Watched(), before + 1);
}

// Three requests lead to one video and one answer. The first comes before the load is finished,
// the second shows the video, and the third arrives while it plays.
TEST_F(AdAdaptersTest, EngineAdsShowAdTwiceShowsOneVideoAndAnswersOnce) {
    auto* engine = Add<EngineAdManager>("ScriptedEngineAds");
    engine->service = &network;
    game.Step(1);
    engine->ShowAd(Record());
    EXPECT_EQ(network.shows, 0) << "not ready: the callback waits, nothing is shown";
    network.FinishLoad();
    engine->ShowAd(Record());
    engine->ShowAd(Record());
    EXPECT_EQ(network.shows, 1);
    network.Close(true);
    EXPECT_EQ(answers, std::vector<AdResult>{AdResult::Success});
    // One load came at the start and one after the close, unlike the Facebook adapter, which asks
    // again as soon as the video opens.
    EXPECT_EQ(network.loads, 2) << "the next video is asked for after the close";
}

}  // namespace
}  // namespace yr
