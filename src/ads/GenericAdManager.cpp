/*
 * Follows one rewarded video through adState: Ready once loaded, Started once opened, Complete
 * once rewarded. Closing reads that state to choose the answer, so the reward has to arrive before
 * the close. A close or a failed show asks for the next video at once, while a failed load waits
 * first.
 */
#include "ads/GenericAdManager.h"

#include "foundation/StatTracker.h"
#include "platform/Log.h"
#include "platform/RewardedVideoService.h"

namespace yr {

void GenericAdManager::Start() {
    if (!sdk) return;
    RewardedVideoEvents events;
    events.loaded = [this] { HandleRewardBasedVideoLoaded(); };
    events.failedToLoad = [this](int code) { HandleRewardBasedVideoFailedToLoad(code); };
    events.opened = [this] { HandleRewardBasedVideoOpened(); };
    events.started = [this] { HandleRewardBasedVideoStarted(); };
    events.rewarded = [this](const std::string& type, int amount) {
        HandleRewardBasedVideoRewarded(type, amount);
    };
    events.closed = [this] { HandleRewardBasedVideoClosed(); };
    events.leftApplication = [this] { HandleRewardBasedVideoLeftApplication(); };
    events.failedToShow = [this] { HandleRewardBasedVideoFailedToShow(); };
    sdk->Initialise(appId, std::move(events));
    LoadAd();
}

void GenericAdManager::LoadAd() {
    Log::Debug(rewardedUnitId);
    if (sdk) sdk->Load(rewardedUnitId);
}

// A coroutine: the wait suspends only this routine, and the game keeps running until the load is
// asked for.
Routine GenericAdManager::LoadAfter(float seconds) {
    co_await WaitSeconds(seconds);
    LoadAd();
}

void GenericAdManager::ShowAd(AdResultCallback callback) {
    resultCallback = std::move(callback);
    if (adState == AdState::Ready && sdk) sdk->Show();
}

void GenericAdManager::HandleRewardBasedVideoLoaded() {
    adState = AdState::Ready;
}

void GenericAdManager::HandleRewardBasedVideoFailedToLoad(int errorCode) {
    adState = AdState::NotReady;
    Log::Info("Ad failed to load with error index: " + std::to_string(errorCode));
    StartRoutine(LoadAfter(kReloadSeconds));
}

void GenericAdManager::HandleRewardBasedVideoOpened() {
    adState = AdState::Started;
}

void GenericAdManager::HandleRewardBasedVideoRewarded(const std::string& type, int amount) {
    (void)type;
    (void)amount;
    adState = AdState::Complete;
}

void GenericAdManager::HandleRewardBasedVideoClosed() {
    if (resultCallback) {
        if (adState == AdState::Complete) {
            stats_.IncrementStat("adsWatched", 1);
            resultCallback(AdResult::Success);
        } else {
            resultCallback(AdResult::Skip);
        }
    }
    // The state stays Started or Complete until the new load reports back, so AdReady is false in
    // the meantime.
    LoadAd();
}

void GenericAdManager::HandleRewardBasedVideoFailedToShow() {
    // Set before the callback runs, so that code asking AdReady from inside it is told no.
    adState = AdState::NotReady;
    if (resultCallback) resultCallback(AdResult::Fail);
    LoadAd();
}

}  // namespace yr
