#pragma once
#include <string>

#include "ads/AdAdapter.h"
#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

class StatTracker;

class RewardedVideoService;

// The Facebook adapter: loads one rewarded video per start and again after each impression;
// a video watched to its end is a Success (and counts in "adsWatched"), one closed early a
// Skip. A failed load answers Fail only to a request waiting for it, never to the video on
// screen (whose impression started the load of the next one).
class FBAdManager : public Component, public SceneInstance<FBAdManager>, public AdAdapter {
  public:
    explicit FBAdManager(StatTracker& stats) : stats_(stats) {}

    void Awake() override { RegisterInstance(this); }
    void Start() override { LoadFBAd(); }

    bool AdReady() const override { return isFBAdLoaded; }
    bool IsFacebookAdReady() const { return isFBAdLoaded; }
    static bool Ready() {
        auto* manager = Instance();
        return manager && manager->isFBAdLoaded;
    }
    void LoadRewardedVideo();
    void ShowAd(AdResultCallback callback) override;

    AdResultCallback resultCallback;
    RewardedVideoService* rewardedVideoAd = nullptr;
    std::string placementId;
    bool isFBAdLoaded = false;

  private:
    StatTracker& stats_;
    void LoadFBAd();
    void HandleShowResult(AdResult result);
    // The shown video's own answer, given once.
    void AnswerShown(AdResult result);
    bool initialised_ = false;
    bool showing_ = false;
    bool watched_ = false;
};

}  // namespace yr
