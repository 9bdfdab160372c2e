#pragma once

namespace yr {

class Node;
class RuneSelectionMenu;
class Scene;
class SlotMenu;

// Lays out the treat screen (a tile per effect and tier, and the rune pop-up) and the slot
// menu with its upgrade confirmation, under the screen root.
RuneSelectionMenu* BuildTreatScreen(Scene& scene, Node* screens);
SlotMenu* BuildSlotMenu(Scene& scene, Node* screens, RuneSelectionMenu* treats);

}  // namespace yr
