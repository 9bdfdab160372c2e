#pragma once
#include <vector>

#include "platform/Color.h"
#include "platform/Feature.h"
#include "progression/RuneTemplate.h"

namespace yr {

class RuneSelectionMenu;

// Runes (treats): the inventory manager with its templates, the tier colours, the treat screen
// on the bottom bar and the slot menu a tap on a board slot opens.
class RunesFeature : public Feature {
  public:
    const char* Name() const override { return "runes"; }
    std::vector<ContentFile> ContentFiles() const override { return {{"runes", false}}; }
    std::vector<std::string> StoreKeys() const override;
    void RegisterActions(ActionRegistry& registry) override;
    void ReadContent(const Content& content) override;
    void Build(BuildContext& context) override;
    void Finish(BuildContext& context) override;

  private:
    RuneSelectionMenu* treats_ = nullptr;
    std::vector<RuneTemplate> templates_;
    std::vector<Color> tierColours_;
};

}  // namespace yr
