#pragma once

namespace yr {

class BoostController;
class Node;
class Scene;

// The boost button on the board (with its particles and progress bar) and the boost and
// super screens, wired to the controller.
void BuildBoostButton(Scene& scene, BoostController* boosts);
void BuildBoostScreens(Scene& scene, Node* screens, BoostController* boosts);

}  // namespace yr
