#pragma once
#include "platform/Feature.h"

namespace yr {

// The options' "Save as text": exporting the save as one line and importing one.
class SaveTextFeature : public Feature {
  public:
    const char* Name() const override { return "saveText"; }
    void RegisterActions(ActionRegistry& registry) override;
    void Build(BuildContext& context) override;
};

}  // namespace yr
