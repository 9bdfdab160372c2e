#pragma once
#include <vector>

#include "platform/Feature.h"
#include "rewards/BoostTemplate.h"

namespace yr {

// Boosts: the controller, its button on the board, its two screens and the boost templates
// of content/boosts.json.
class BoostFeature : public Feature {
  public:
    const char* Name() const override { return "boosts"; }
    std::vector<ContentFile> ContentFiles() const override { return {{"boosts", false}}; }
    std::vector<std::string> StoreKeys() const override;
    void ReadContent(const Content& content) override;
    void RegisterActions(ActionRegistry& registry) override;
    void Build(BuildContext& context) override;

  private:
    std::vector<BoostTemplate> templates_;
};

}  // namespace yr
