/*
 * Chooses one advert network for each request and guards the time until its answer. ShowAd draws a
 * network, tells onShowAd, mutes the sound and passes the request on; the wrapped callback undoes
 * the mute before the caller hears the result. The pending flag ties these together and makes
 * AdReady false meanwhile.
 */
#include "ads/AdHub.h"

#include "shell/Toast.h"

#include <memory>

#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/AudioManager.h"
#include "shell/Toast.h"

namespace yr {

namespace {
// The order matters: the first eligible network with alwaysShowIfAvailable wins, whatever the
// weights.
constexpr AdType kOrder[] = {AdType::AdMob, AdType::Facebook, AdType::EngineAds, AdType::Tovo};
}

AdAdapter* AdHub::AdapterOf(AdType type) const {
    switch (type) {
        case AdType::AdMob:
            return adMob;
        case AdType::Facebook:
            return facebookAd;
        case AdType::EngineAds:
            return engineAd;
        case AdType::Tovo:
            return tovoAd;
    }
    return nullptr;
}

const AdConfig& AdHub::ConfigOf(AdType type) const {
    switch (type) {
        case AdType::AdMob:
            return adSettings.adMobAd;
        case AdType::Facebook:
            return adSettings.facebook;
        case AdType::EngineAds:
            return adSettings.engineAd;
        case AdType::Tovo:
            break;
    }
    return adSettings.tovoAd;
}

bool AdHub::Eligible(AdType type) const {
    AdAdapter* adapter = AdapterOf(type);
    return ConfigOf(type).enabled && adapter && adapter->AdReady();
}

bool AdHub::AdReady() const {
    if (pending_) return false;
    for (AdType type : kOrder)
        if (Eligible(type)) return true;
    return false;
}

AdType AdHub::GetAdToShow() const {
    float total = 0.0f;
    for (AdType type : kOrder) {
        if (!Eligible(type)) continue;
        if (ConfigOf(type).alwaysShowIfAvailable) return type;
        total += ConfigOf(type).probabilityWeight;
    }
    float r = Random::Range(0.0f, total);
    // With weights 3 and 1, a draw of 3.5 passes the first network, leaves 0.5 and picks the
    // second.
    Log::Debug("Advert network draw: " + std::to_string(r));
    for (AdType type : kOrder) {
        if (!Eligible(type)) continue;
        const float weight = ConfigOf(type).probabilityWeight;
        if (r <= weight) return type;
        r -= weight;
    }
    // Reached when no network is eligible, or if rounding leaves a remainder after the last
    // weight.
    return AdType::EngineAds;
}

void AdHub::ShowAd(AdResultCallback callback) {
    if (pending_) return;  // a second press while an advert is on its way
    const AdType choice = GetAdToShow();
    if (onShowAd) onShowAd();
    AdAdapter* adapter = AdapterOf(choice);
    if (!adapter) return;
    // A network that is not ready keeps the request without answering; only a request that
    // can be answered holds the hub.
    pending_ = adapter->AdReady();
    // The game is silent while an advert plays, and gets its sound back however it ends.
    if (pending_) audio_.TempMute(true);
    // Shared by every copy of the callback, so a second answer is dropped whichever copy it comes
    // through.
    auto answered = std::make_shared<bool>(false);
    // Expires with the hub: a late answer then still reaches the caller but touches no hub member.
    std::weak_ptr<int> alive = alive_;
    adapter->ShowAd([this, alive, answered, callback](AdResult result) {
        if (*answered) return;
        *answered = true;
        if (!alive.expired() && pending_) {
            pending_ = false;
            audio_.TempMute(false);
        }
        if (!alive.expired() && result == AdResult::Skip && noRewardNotice) noRewardNotice->Show();
        // Runs last, with the hub already released, so the caller may ask for another advert from
        // here.
        if (callback) callback(result);
    });
}

}  // namespace yr
