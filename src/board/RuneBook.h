#pragma once
#include <string>

#include "board/Rune.h"
#include "platform/Color.h"

namespace yr {

// The runes as the board's slots see them: what a rune does, how its badge looks, and where
// the runes of a reset smithy go back to. The runes' manager plugs in here.
class RuneBook {
  public:
    virtual ~RuneBook() = default;
    // Per cent of the effect a rune of this tier gives.
    virtual float GetMagnitude(RuneEffect effect, Tier tier) const = 0;
    // The effect's symbol with the tier's own shape beside its colour: "rune/haste/2".
    virtual std::string GetTierSymbol(RuneEffect effect, Tier tier) const = 0;
    virtual Color GetTierColour(Tier tier) const = 0;
    // One more rune in the inventory; the caller saves.
    virtual void AddRune(RuneEffect effect, Tier tier) = 0;
    virtual void Save() = 0;
};

}  // namespace yr
