#pragma once

namespace yr {

class BoostController;
class HudBar;
class Node;
class Scene;

// The boost button (with its particles) and the running boost's bar in the main screen's
// status row, and the boost and super screens, wired to the controller.
void BuildBoostButton(Scene& scene, HudBar& hud, BoostController* boosts);
void BuildBoostScreens(Scene& scene, Node* screens, BoostController* boosts);

}  // namespace yr
