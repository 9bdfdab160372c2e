#pragma once

#include "platform/ActionRegistry.h"
#include "platform/Component.h"
#include "platform/Singleton.h"
#include "platform/lang/Translator.h"

namespace yr {

class Label;

// A debug switch set with the scene. When it is on, the game says so on screen for a few
// seconds after start, and runs the configured debug actions (developer grants) once.
class DebugManager : public Component, public SceneInstance<DebugManager> {
  public:
    static constexpr double kShowAfterSeconds = 5.0;
    static constexpr double kShowForSeconds = 3.0;
    static constexpr const char* kText = TrMark("DEBUG ENABLED");

    static bool DebugEnabled() {
        DebugManager* debug = Instance();
        return debug && debug->debugEnabled;
    }

    void Awake() override { RegisterInstance(this); }
    void Start() override;

    void ShowDebugEnabled();
    void HideDebugEnabled();

    bool debugEnabled = false;
    Label* displayText = nullptr;
    // Run once at start while debugging is on; empty in the shipped content.
    ActionList onDebugStart;

  private:
    Routine Announce();
};

}  // namespace yr
