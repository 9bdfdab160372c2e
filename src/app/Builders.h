#pragma once

namespace yr {

class Scene;
class Content;

// One builder per subsystem; each creates its managers, screens and widgets.
// BuildGameScene calls them in this order.
void BuildStore(Scene& scene, const Content& content);        // save store, session
void BuildFoundation(Scene& scene, const Content& content);   // currencies, statistics
void BuildShell(Scene& scene, const Content& content);        // audio, options, debug
void BuildBoard(Scene& scene, const Content& content);        // board manager, slots
void BuildItemScreens(Scene& scene, const Content& content);  // new item, delete, library
void BuildProgression(Scene& scene, const Content& content);  // upgrades, smithies, away
void BuildGameSettings(Scene& scene, const Content& content);  // board switches
void BuildHud(Scene& scene, const Content& content);          // top and bottom bars

// The bindable operations of each subsystem.
void RegisterStoreActions();
void RegisterFoundationActions();
void RegisterShellActions();
void RegisterBoardActions();
void RegisterProgressionActions();

}  // namespace yr
