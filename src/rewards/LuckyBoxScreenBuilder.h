#pragma once

namespace yr {

class LuckyBoxManager;
class Node;
class Scene;

// Lays out the box screen: the box that slides in, "tap to open", the rows of reward places,
// the done button and the rune pop-up, and hands them to the manager.
void BuildLuckyBoxScreen(Scene& scene, Node* screens, LuckyBoxManager* manager, int rows,
                         int places);

}  // namespace yr
