#pragma once
#include "platform/Feature.h"

namespace yr {

// The game settings pop-up with the board's switches, opened from the options screen.
class GameSettingsFeature : public Feature {
  public:
    const char* Name() const override { return "gameSettings"; }
    void Build(BuildContext& context) override;
};

}  // namespace yr
