#pragma once
#include "platform/Feature.h"

namespace yr {

// The statistics screen, opened from the bottom bar's drawer.
class StatisticsFeature : public Feature {
  public:
    const char* Name() const override { return "statistics"; }
    void RegisterActions(ActionRegistry& registry) override;
    void Build(BuildContext& context) override;
};

}  // namespace yr
