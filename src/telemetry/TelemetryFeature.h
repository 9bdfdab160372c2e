#pragma once
#include "platform/Feature.h"

namespace yr {

// Analytics events and daily packets, the notification bar with its notices and badges,
// local reminders, the feedback form and promo codes, with their options rows.
class TelemetryFeature : public Feature {
  public:
    const char* Name() const override { return "telemetry"; }
    std::vector<ContentFile> ContentFiles() const override {
        return {{"telemetry", false}, {"notices", false}, {"promocodes", false}};
    }
    std::vector<std::string> StoreKeys() const override;
    void RegisterActions(ActionRegistry& registry) override;
    void Build(BuildContext& context) override;
    void Finish(BuildContext& context) override;
};

}  // namespace yr
