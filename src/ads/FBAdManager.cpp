#include "ads/FBAdManager.h"

#include "foundation/StatTracker.h"
#include "platform/Log.h"
#include "platform/RewardedVideoService.h"

namespace yr {

void FBAdManager::LoadFBAd() {
    if (!rewardedVideoAd) {
        Log::Info("Failed to load FB Ad");
        isFBAdLoaded = false;
        return;
    }
    LoadRewardedVideo();
}

void FBAdManager::LoadRewardedVideo() {
    Log::Debug("Loading rewardedVideo ad...");
    if (!rewardedVideoAd) return;
    if (!initialised_) {
        initialised_ = true;
        RewardedVideoEvents events;
        events.loaded = [this] {
            Log::Debug("RewardedVideo ad loaded.");
            isFBAdLoaded = true;
            Log::Debug("Ad loaded. Click show to present!");
        };
        events.failedToLoad = [this](int code) {
            Log::Info("RewardedVideo ad failed to load with error: error " + std::to_string(code));
            // The next advert is loaded while one plays: its failure is not the one on screen's.
            if (!showing_) HandleShowResult(AdResult::Fail);
        };
        events.opened = [this] {
            Log::Debug("RewardedVideo ad logged impression.");
            watched_ = false;
            LoadFBAd();
        };
        // An impression is not a watched advert: only a video seen to its end pays.
        events.rewarded = [this](const std::string&, int) { watched_ = true; };
        events.closed = [this] {
            if (watched_) stats_.IncrementStat("adsWatched", 1);
            AnswerShown(watched_ ? AdResult::Success : AdResult::Skip);
        };
        events.leftApplication = [] { Log::Debug("RewardedVideo ad clicked."); };
        events.failedToShow = [this] { AnswerShown(AdResult::Fail); };
        rewardedVideoAd->Initialise(placementId, std::move(events));
    }
    rewardedVideoAd->Load(placementId);
}

void FBAdManager::HandleShowResult(AdResult result) {
    if (resultCallback) resultCallback(result);
}

void FBAdManager::AnswerShown(AdResult result) {
    showing_ = false;
    // Answered: nothing later (a load failure of the next advert) may answer it again.
    AdResultCallback callback = std::move(resultCallback);
    resultCallback = nullptr;
    if (callback) callback(result);
}

void FBAdManager::ShowAd(AdResultCallback callback) {
    resultCallback = std::move(callback);
    if (!isFBAdLoaded) {
        Log::Info("Ad not loaded!");
        return;
    }
    isFBAdLoaded = false;
    if (!rewardedVideoAd) return;
    showing_ = true;
    rewardedVideoAd->Show();
}

}  // namespace yr
