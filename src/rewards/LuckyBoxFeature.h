#pragma once
#include <vector>

#include "platform/Feature.h"
#include "rewards/LuckyBoxTemplate.h"

namespace yr {

// Lucky boxes: the box templates, the manager with its queue, and the box screen that plays
// the opening. Rewards elsewhere give boxes through LuckyBoxManager.OpenMenu and .Setup.
class LuckyBoxFeature : public Feature {
  public:
    const char* Name() const override { return "luckyBoxes"; }
    std::vector<ContentFile> ContentFiles() const override { return {{"luckyboxes", false}}; }
    std::vector<std::string> StoreKeys() const override;
    void RegisterActions(ActionRegistry& registry) override;
    void ReadContent(const Content& content) override;
    void Build(BuildContext& context) override;

  private:
    std::vector<LuckyBoxTemplate> templates_;
    float revealDelay_ = 0.3f;
};

}  // namespace yr
