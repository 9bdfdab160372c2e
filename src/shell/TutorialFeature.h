#pragma once
#include <vector>

#include "platform/ActionRegistry.h"
#include "platform/Feature.h"
#include "shell/TutorialStage.h"

namespace yr {

// The first-merge lesson (its hand and text) and the pop-ups of the information buttons.
class TutorialFeature : public Feature {
  public:
    const char* Name() const override { return "tutorial"; }
    std::vector<ContentFile> ContentFiles() const override { return {{"tutorial", false}}; }
    void RegisterActions(ActionRegistry& registry) override;
    void ReadContent(const Content& content) override;
    void Build(BuildContext& context) override;

  private:
    ActionList onBegin_;
    ActionList onComplete_;
    std::vector<TutorialStage> stages_;
};

}  // namespace yr
