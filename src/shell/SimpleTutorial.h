#pragma once

#include "platform/ActionRegistry.h"
#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

// The one-hint tutorial of a brand-new game: runs the configured `onBegin` actions one frame
// after the scene has started, and `onComplete` on a merge, after which the lesson never
// begins again on this device ("tutComplete" in the preferences).
class SimpleTutorial : public Component, public SceneInstance<SimpleTutorial> {
  public:
    static constexpr const char* kCompleteKey = "tutComplete";

    void Awake() override { RegisterInstance(this); }
    void Start() override;

    // Starts the lesson on a brand-new game; the currency controller asks as it awakes.
    void Begin();
    // Every merge reports it; the bound actions are safe to run again.
    void Complete();
    bool IsComplete() const;

    ActionList onBegin;
    ActionList onComplete;

  private:
    Routine BeginNextFrame();
    bool beginRequested_ = false;
    bool started_ = false;
};

}  // namespace yr
