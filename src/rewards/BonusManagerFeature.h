#pragma once
#include "platform/Feature.h"

namespace yr {

// The board bonuses: the bonus manager with the auto-merger it drives, the bonus screen
// behind a bottom-bar button, the two badges on the top bar, and their settings.
class BonusManagerFeature : public Feature {
  public:
    const char* Name() const override { return "bonuses"; }
    std::vector<ContentFile> ContentFiles() const override { return {{"bonuses", false}}; }
    std::vector<std::string> StoreKeys() const override;
    void RegisterActions(ActionRegistry& registry) override;
    void ReadContent(const Content& content) override;
    void Build(BuildContext& context) override;

  private:
    int fillCount_ = 12;
    int fillCooldownMinutes_ = 10;
    int doubleMinutes_ = 15;
    int halfHourMinutes_ = 30;
    int doubleCapMinutes_ = 45;
    int autoMergeMinutes_ = 5;
};

}  // namespace yr
