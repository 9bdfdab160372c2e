#pragma once
#include <string>

#include "ads/AdAdapter.h"
#include "platform/Component.h"

namespace yr {

class StatTracker;

class RewardedVideoService;

// The adapter for the engine maker's rewarded-video service: ready when the service's
// default placement is, and Success only for an advert watched to the end.
class EngineAdManager : public Component, public AdAdapter {
  public:
    enum class ShowResult { Failed, Skipped, Finished };

    explicit EngineAdManager(StatTracker& stats) : stats_(stats) {}

    void Start() override;
    bool AdReady() const override;
    void ShowAd(AdResultCallback callback) override;
    void HandleShowResult(ShowResult result);

    AdResultCallback actionCallback;
    RewardedVideoService* service = nullptr;
    std::string gameId;

  private:
    StatTracker& stats_;
    bool rewarded_ = false;
};

}  // namespace yr
