#pragma once
#include "foundation/AnalyticsSink.h"
#include "platform/Component.h"

namespace yr {

// The analytics as every subsystem is handed them: the foundation builds this service first,
// and the telemetry plugs its sender in when it is built later. Until then, or in a scene
// without one, an event goes nowhere.
class Analytics : public Component {
  public:
    void TriggerEvent(AnalyticsEvent event) { TriggerEvent(event, {}); }
    void TriggerEvent(AnalyticsEvent event, AnalyticsParameters parameters) {
        if (sink_) sink_->TriggerEvent(event, std::move(parameters));
    }
    // Plugs in the sender (a component); it is unplugged again if it is destroyed first.
    template <class Sink>
    void Plug(Sink* sink) {
        PlugInto<AnalyticsSink>(sink_, sink, *this);
    }

  private:
    AnalyticsSink* sink_ = nullptr;
};

}  // namespace yr
