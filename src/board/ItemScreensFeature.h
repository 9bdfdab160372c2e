#pragma once
#include "platform/Feature.h"

namespace yr {

// The new-item, delete and item library screens, the income label and the pop-off layer.
class ItemScreensFeature : public Feature {
  public:
    const char* Name() const override { return "itemScreens"; }
    void Build(BuildContext& context) override;
};

}  // namespace yr
