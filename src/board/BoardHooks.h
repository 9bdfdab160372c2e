#pragma once

namespace yr {

class AwayOffer;
class MergeGems;
class Reminders;
class RuneBook;
class SimpleTutorial;
class SlotMenuLink;
class SmithyUpgrades;

// What the board asks of the subsystems built after it, each through an interface the board
// owns. Each feature plugs its part in when it builds; an absent part is skipped.
struct BoardHooks {
    SmithyUpgrades* upgrades = nullptr;
    RuneBook* runes = nullptr;
    MergeGems* gems = nullptr;
    SlotMenuLink* slotMenu = nullptr;
    AwayOffer* away = nullptr;
    Reminders* reminders = nullptr;
    SimpleTutorial* tutorial = nullptr;
};

}  // namespace yr
