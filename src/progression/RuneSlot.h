#pragma once
#include "board/Rune.h"
#include "platform/Component.h"

namespace yr {

class Image;
class Label;
class Node;
class Outline;
class RuneManager;
class RuneSelectionMenu;
class TreatWrapper;

// One rune tile: the effect's symbol tinted in the tier colour, and how many the player holds.
// On the treat screen a tap opens the rune's pop-up; in the slot menu it shows a slot's rune.
class RuneSlot : public Component {
  public:
    explicit RuneSlot(const RuneManager& runes) : runes_(runes) {}

    void Setup(RuneEffect newEffect, Tier newTier, RuneSelectionMenu* menu);
    void SetupInPlace(RuneSelectionMenu* menu) { Setup(effect, tier, menu); }
    // The held count in letters style; the picture is half transparent at 0.
    void SetCount();
    void SetEmpty();
    // The tap: the screen's pop-up for this tile's rune.
    void SelectRune();
    void DEBUGAddOne();

    Image* foreground = nullptr;
    Node* background = nullptr;  // holds the picture; hidden on an empty tile
    Label* countText = nullptr;
    Outline* outline = nullptr;
    RuneSelectionMenu* menuRef = nullptr;
    RuneEffect effect = RuneEffect::Earnings;
    Tier tier = Tier::Common;
    TreatWrapper* wrapper = nullptr;

  private:
    const RuneManager& runes_;
};

}  // namespace yr
