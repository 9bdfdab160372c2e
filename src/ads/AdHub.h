#pragma once
#include "ads/AdResult.h"
#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

// The single entry point for rewarded adverts: callers ask whether one is ready and hand a
// callback to ShowAd. Until the ad networks are wired no advert is ever ready, so every
// advert button stays hidden; tests derive from it to play an advert's outcome.
class AdHub : public Component, public SceneInstance<AdHub> {
  public:
    void Awake() override { RegisterInstance(this); }

    virtual bool AdReady() const { return false; }
    virtual void ShowAd(AdResultCallback callback) { (void)callback; }

    // Whether a hub exists and has an advert ready.
    static bool Ready() {
        AdHub* hub = Instance();
        return hub && hub->AdReady();
    }
};

}  // namespace yr
