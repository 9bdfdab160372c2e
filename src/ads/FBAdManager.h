#pragma once
#include <string>

#include "ads/AdAdapter.h"
#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

class RewardedVideoService;

// The Facebook adapter: loads one rewarded video per start and after each impression. The
// network reports Success as soon as the video's impression is logged, never Skip, and does
// not count "adsWatched".
class FBAdManager : public Component, public SceneInstance<FBAdManager>, public AdAdapter {
  public:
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
    void LoadFBAd();
    void HandleShowResult(AdResult result);
    bool initialised_ = false;
};

}  // namespace yr
