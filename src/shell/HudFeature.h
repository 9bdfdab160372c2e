#pragma once
#include <memory>

#include "platform/Feature.h"
#include "shell/HudBar.h"

namespace yr {

// The main screen's top and bottom bars, offered to later features as the HudBar.
class HudFeature : public Feature {
  public:
    const char* Name() const override { return "hud"; }
    void Build(BuildContext& context) override;
    void Finish(BuildContext& context) override;
    ~HudFeature() override;

  private:
    std::unique_ptr<HudBar> bar_;
};

}  // namespace yr
