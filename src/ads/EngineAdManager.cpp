/*
 * Drives one rewarded placement and turns its events into results for the caller. Start hands over
 * the handlers and asks for the first load; after that each close, failed show or failed load asks
 * for another. The rewarded flag is cleared on opening and read on closing, which is how a
 * finished advert is told from a skipped one.
 */
#include "ads/EngineAdManager.h"

#include "foundation/StatTracker.h"
#include "platform/RewardedVideoService.h"

namespace yr {

namespace {
constexpr const char* kDefaultPlacement = "rewardedVideo";
}

void EngineAdManager::Start() {
    if (!service) return;
    RewardedVideoEvents events;
    events.opened = [this] { rewarded_ = false; };
    events.rewarded = [this](const std::string&, int) { rewarded_ = true; };
    events.closed = [this] {
        HandleShowResult(rewarded_ ? ShowResult::Finished : ShowResult::Skipped);
        service->Load(kDefaultPlacement);
    };
    // The service keeps its placement filled: a failed fill is asked again at once.
    events.failedToLoad = [this](int) { service->Load(kDefaultPlacement); };
    events.failedToShow = [this] {
        HandleShowResult(ShowResult::Failed);
        service->Load(kDefaultPlacement);
    };
    // The handlers go in before the first load, so that its outcome finds them in place.
    service->Initialise(gameId, std::move(events));
    service->Load(kDefaultPlacement);
}

bool EngineAdManager::AdReady() const {
    return service && service->IsLoaded();
}

void EngineAdManager::ShowAd(AdResultCallback callback) {
    actionCallback = std::move(callback);
    if (!AdReady()) return;
    service->Show();
}

void EngineAdManager::HandleShowResult(ShowResult result) {
    // With no callback stored, a finished advert is not counted in the stats either.
    if (!actionCallback) return;
    switch (result) {
        case ShowResult::Failed:
            actionCallback(AdResult::Fail);
            break;
        case ShowResult::Skipped:
            actionCallback(AdResult::Skip);
            break;
        case ShowResult::Finished:
            stats_.IncrementStat("adsWatched", 1);
            actionCallback(AdResult::Success);
            break;
    }
}

}  // namespace yr
