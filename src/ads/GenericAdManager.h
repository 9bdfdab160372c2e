#pragma once
#include <string>

#include "ads/AdAdapter.h"
#include "ads/AdState.h"
#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

class StatTracker;

class RewardedVideoService;

// The AdMob adapter: keeps one rewarded video loaded, shows it on request and reports
// Success when the network granted the reward before the video closed, Skip otherwise. A
// failed load is tried again 10 seconds later, for as long as loads fail.
class GenericAdManager : public Component,
                         public SceneInstance<GenericAdManager>,
                         public AdAdapter {
  public:
    static constexpr float kReloadSeconds = 10.0f;

    explicit GenericAdManager(StatTracker& stats) : stats_(stats) {}

    void Awake() override { RegisterInstance(this); }
    void Start() override;

    bool AdReady() const override { return adState == AdState::Ready; }
    static bool Ready() {
        auto* manager = Instance();
        return manager && manager->adState == AdState::Ready;
    }
    void ShowAd(AdResultCallback callback) override;

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(int errorCode);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted() {}
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoRewarded(const std::string& type, int amount);
    void HandleRewardBasedVideoLeftApplication() {}
    // The network could not put the video on screen.
    void HandleRewardBasedVideoFailedToShow();

    AdState adState = AdState::NotReady;
    AdResultCallback resultCallback;
    RewardedVideoService* sdk = nullptr;
    std::string appId;
    std::string rewardedUnitId;

  private:
    StatTracker& stats_;
    void LoadAd();
    Routine LoadAfter(float seconds);
};

}  // namespace yr
