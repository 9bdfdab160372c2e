#pragma once
#include "platform/Feature.h"

namespace yr {

// The vault: its manager, its screen behind a top-bar and a bottom-bar button, its settings.
class VaultFeature : public Feature {
  public:
    const char* Name() const override { return "vault"; }
    std::vector<ContentFile> ContentFiles() const override { return {{"vault", false}}; }
    std::vector<std::string> StoreKeys() const override;
    void RegisterActions(ActionRegistry& registry) override;
    void ReadContent(const Content& content) override;
    void Build(BuildContext& context) override;

  private:
    int maxDailyGems_ = 30;
    int claimAllMin_ = 30;
    int claimTenGems_ = 10;
    int claimTenMinutes_ = 30;
};

}  // namespace yr
