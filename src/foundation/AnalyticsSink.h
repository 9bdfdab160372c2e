#pragma once
#include "foundation/ITracked.h"

namespace yr {

// Where the analytics events of the game go: the telemetry's AnalyticsManager, plugged into
// the Analytics service when it is built.
class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    virtual void TriggerEvent(AnalyticsEvent event, AnalyticsParameters parameters) = 0;
};

}  // namespace yr
