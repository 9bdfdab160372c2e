#pragma once
#include <vector>

#include "platform/Feature.h"
#include "progression/EpicUpgrade.h"

namespace yr {

// The epic upgrades: their records, the tiles of the upgrade screen's epic tab and the
// detail pop-up that sells them.
class EpicUpgradeFeature : public Feature {
  public:
    const char* Name() const override { return "epic upgrades"; }
    std::vector<ContentFile> ContentFiles() const override { return {{"epic", false}}; }
    void RegisterActions(ActionRegistry& registry) override;
    void ReadContent(const Content& content) override;
    void Build(BuildContext& context) override;

  private:
    std::vector<EpicUpgrade> upgrades_;
};

}  // namespace yr
