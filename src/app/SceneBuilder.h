#pragma once

namespace yr {

class Scene;
class Content;

// Builds the whole game scene from content: camera, managers, board and screens.
// Each subsystem has its own builder function; this calls them in start order.
void BuildGameScene(Scene& scene, const Content& content);

// Registers every bindable operation (for buttons and content records).
void RegisterAllActions();

}  // namespace yr
