#pragma once
#include <memory>

#include "platform/Feature.h"
#include "shell/OptionsEntries.h"
#include "shell/ScreenStack.h"

namespace yr {

class iPhoneXResolutionHelper;

// Audio, the debug switch, the tall-screen helper, the screen stack and the options screen with its
// own entries.
class ShellFeature : public Feature {
  public:
    const char* Name() const override { return "shell"; }
    std::vector<ContentFile> ContentFiles() const override {
        return {{"audio", false}, {"options", false}};
    }
    void RegisterActions(ActionRegistry& registry) override;
    void Build(BuildContext& context) override;
    void Finish(BuildContext& context) override;
    ~ShellFeature() override;

  private:
    std::unique_ptr<ScreenStack> screens_;
    iPhoneXResolutionHelper* helper_ = nullptr;
    std::vector<std::string> scaleable_;  // the HUD's bars that shrink on tall screens
    std::unique_ptr<OptionsEntries> entries_;
};

}  // namespace yr
