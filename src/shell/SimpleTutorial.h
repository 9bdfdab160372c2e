#pragma once

#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

// The one-hint tutorial of a brand-new game. Only the entry point the currency controller
// calls exists so far; it is not placed in the scene yet, so the lookup finds nothing.
class SimpleTutorial : public Component, public SceneInstance<SimpleTutorial> {
  public:
    void Awake() override { RegisterInstance(this); }

    // Starts the lesson on a brand-new game.
    void Begin();
    // Ends the lesson for good; every merge reports it.
    void Complete();
};

}  // namespace yr
