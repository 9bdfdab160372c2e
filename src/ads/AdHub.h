#pragma once
#include <functional>

#include "ads/AdAdapter.h"
#include "ads/AdSettings.h"
#include "ads/AdType.h"
#include "foundation/AdResult.h"
#include "foundation/AdvertNetwork.h"
#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

class Toast;
class AudioManager;

// The single entry point for rewarded adverts: callers ask whether one is ready and hand a
// callback to ShowAd; the hub picks a network by the configured weights and passes the
// request on. One advert at a time: while one is on its way, the hub reports none ready and
// ignores further requests, and a callback is answered at most once. Tests derive from it to
// play an advert's outcome.
class AdHub : public Component, public SceneInstance<AdHub>, public AdvertNetwork {
  public:
    explicit AdHub(AudioManager& audio) : audio_(audio) {}

    void Awake() override { RegisterInstance(this); }
    void Start() override { adSettings = deviceSettings; }

    bool AdReady() const override;
    void ShowAd(AdResultCallback callback) override;
    // The weighted choice among the ready networks.
    AdType GetAdToShow() const;
    bool AdvertPending() const { return pending_; }

    // Whether a hub exists and has an advert ready.
    static bool Ready() {
        AdHub* hub = Instance();
        return hub && hub->AdReady();
    }

    AdSettings editorSettings;
    AdSettings deviceSettings;
    AdSettings adSettings;
    AdAdapter* engineAd = nullptr;
    AdAdapter* tovoAd = nullptr;
    AdAdapter* facebookAd = nullptr;
    AdAdapter* adMob = nullptr;
    // Shown when an advert is closed before its end, so that nothing is lost silently.
    Toast* noRewardNotice = nullptr;
    // Before any request is passed on: the board learns the coming pause is an advert's.
    std::function<void()> onShowAd;

  private:
    AudioManager& audio_;
    AdAdapter* AdapterOf(AdType type) const;
    const AdConfig& ConfigOf(AdType type) const;
    bool Eligible(AdType type) const;

    bool pending_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace yr
