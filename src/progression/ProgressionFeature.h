#pragma once
#include "platform/Feature.h"

namespace yr {

// The gold upgrades, the smithies screen and the time-away screen.
class ProgressionFeature : public Feature {
  public:
    const char* Name() const override { return "progression"; }
    std::vector<ContentFile> ContentFiles() const override { return {{"progression", false}}; }
    std::vector<std::string> StoreKeys() const override;
    std::vector<std::string> SmithyKeySuffixes() const override;
    void RegisterActions(ActionRegistry& registry) override;
    void Build(BuildContext& context) override;
};

}  // namespace yr
