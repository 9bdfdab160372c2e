#pragma once
#include "platform/Component.h"

namespace yr {

class Toggle;

// The game setting "Pause when minimised": off (the default), a minimised window goes on
// playing and the time is played through on return; on, minimised is time away, as leaving
// the game is. Kept in the store ("pauseMinimised"), shown on its switch.
class MinimisedSetting : public Component {
  public:
    Toggle* toggle = nullptr;

    void Awake() override;
    void Set(bool pause);
    static bool PausesWhenMinimised();
};

}  // namespace yr
