#pragma once
#include <memory>

#include "platform/Feature.h"

namespace yr {

class TutorialInfo;

// The gold upgrades, the smithies screen and the time-away screen.
class ProgressionFeature : public Feature {
  public:
    const char* Name() const override { return "progression"; }
    std::vector<ContentFile> ContentFiles() const override { return {{"progression", false}}; }
    std::vector<std::string> StoreKeys() const override;
    std::vector<std::string> SmithyKeySuffixes() const override;
    void RegisterActions(ActionRegistry& registry) override;
    void Build(BuildContext& context) override;
    void Finish(BuildContext& context) override;

  private:
    // Where the upgrade screen's information button finds the tutorial's pop-ups.
    std::shared_ptr<TutorialInfo*> info_;
};

}  // namespace yr
