#pragma once
#include "platform/Feature.h"

namespace yr {

// The prestige reset: the hearts screen, the prestige button the board shows on the top bar,
// and the reward a reset needs.
class SoulGemMenuFeature : public Feature {
  public:
    const char* Name() const override { return "prestige"; }
    std::vector<ContentFile> ContentFiles() const override { return {{"prestige", false}}; }
    void RegisterActions(ActionRegistry& registry) override;
    void ReadContent(const Content& content) override;
    void Build(BuildContext& context) override;

  private:
    double requirement_ = 25.0;
};

}  // namespace yr
