#pragma once
#include "platform/Feature.h"

namespace yr {

// The save store and the long-lived session; both outlive a scene reload.
class StoreFeature : public Feature {
  public:
    const char* Name() const override { return "store"; }
    void RegisterActions(ActionRegistry& registry) override;
    void Build(BuildContext& context) override;
};

}  // namespace yr
