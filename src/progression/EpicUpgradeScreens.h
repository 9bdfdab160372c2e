#pragma once

namespace yr {

class EpicUpgradeController;
class Node;
class Scene;

// The tiles of the epic tab under `tab`, and the detail pop-up under `screens`.
void BuildEpicTab(Scene& scene, Node* tab, Node* screens, EpicUpgradeController* epic);

}  // namespace yr
