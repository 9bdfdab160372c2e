#pragma once
#include <cstdint>

namespace yr {

// The gold upgrades as the board sees them: a smithy's price figures handed over each time
// the board selects it, and the cheapest upgrade for the badge. The upgrades plug in here.
class SmithyUpgrades {
  public:
    virtual ~SmithyUpgrades() = default;
    // Takes the selected smithy's price figures and loads its levels onto the board.
    virtual void Setup(std::int32_t costStart, float expMult) = 0;
    virtual double GetCheapestUpgrade() const = 0;
};

}  // namespace yr
