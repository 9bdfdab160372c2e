#pragma once

namespace yr {

class CurrencyController;
class MergeManager;
class Node;
class RuneManager;
class RuneSelectionMenu;
class Scene;
class SlotMenu;

// Lays out the treat screen (a tile per effect and tier, and the rune pop-up) and the slot
// menu with its upgrade confirmation, under the screen root.
RuneSelectionMenu* BuildTreatScreen(Scene& scene, Node* screens, RuneManager& runes,
                                    MergeManager& board);
SlotMenu* BuildSlotMenu(Scene& scene, Node* screens, RuneSelectionMenu* treats, MergeManager& board,
                        CurrencyController& currency, const RuneManager& runes);

}  // namespace yr
