#pragma once
#include "platform/Component.h"
#include "platform/Singleton.h"
#include "telemetry/ITracked.h"

namespace yr {

// Sends the game's analytics events. Only the calls the board makes exist so far; it is not
// placed in the scene yet, so the lookup finds nothing and the board skips it.
class AnalyticsManager : public Component, public SceneInstance<AnalyticsManager> {
  public:
    void Awake() override { RegisterInstance(this); }

    void TriggerEvent(AnalyticsEvent /*event*/) {}
    void TriggerEvent(AnalyticsEvent /*event*/, AnalyticsParameters /*parameters*/) {}
};

}  // namespace yr
