#pragma once
#include "board/SmithyCatalogue.h"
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
    void ReadContent(const Content& content) override;
    // Offers the parsed catalogue to the features after it (the item pictures).
    void Build(BuildContext& context) override;
    void Finish(BuildContext& context) override;

  private:
    SmithyCatalogue catalogue_;
};

}  // namespace yr
