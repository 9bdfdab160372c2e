#pragma once
#include "platform/Singleton.h"
#include "shell/UIScreen.h"

namespace yr {

// The list of the game's keys: the key as its cap reads and what it does, a line each.
class KeysScreen : public UIScreen, public SceneInstance<KeysScreen> {
  public:
    void Awake() override { RegisterInstance(this); }
    // Its own, so that scripts reach it as "KeysScreen.Open".
    void Open() override { UIScreen::Open(); }
};

}  // namespace yr
