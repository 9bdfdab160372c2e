#pragma once
#include "platform/Feature.h"

namespace yr {

// The currencies with their top-bar counters, and the statistics.
class FoundationFeature : public Feature {
  public:
    const char* Name() const override { return "foundation"; }
    std::vector<ContentFile> ContentFiles() const override { return {{"stats", false}}; }
    std::vector<std::string> StoreKeys() const override;
    void RegisterActions(ActionRegistry& registry) override;
    void Build(BuildContext& context) override;
};

}  // namespace yr
