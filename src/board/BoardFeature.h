#pragma once
#include "platform/Feature.h"

namespace yr {

// The board manager, its slots, the smithy wall and the board's parts of the top bar.
class BoardFeature : public Feature {
  public:
    const char* Name() const override { return "board"; }
    std::vector<ContentFile> ContentFiles() const override {
        return {{"board", false}, {"smithies", true}};
    }
    std::vector<std::string> StoreKeys() const override;
    std::vector<std::string> SmithyKeySuffixes() const override;
    void RegisterActions(ActionRegistry& registry) override;
    void Build(BuildContext& context) override;
};

}  // namespace yr
