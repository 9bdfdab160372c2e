#pragma once
#include "platform/Component.h"

namespace yr {

class Store;
class Toggle;

// The game setting "Pause when minimised": off (the default), a minimised window goes on
// playing and the time is played through on return; on, minimised is time away, as leaving
// the game is. Kept in the store ("pauseMinimised"), shown on its switch.
class MinimisedSetting : public Component {
  public:
    explicit MinimisedSetting(Store& store) : store_(store) {}

    Toggle* toggle = nullptr;

    void Awake() override;
    void Set(bool pause);
    bool PausesWhenMinimised() const { return PausesWhenMinimised(store_); }
    static bool PausesWhenMinimised(Store& store);

  private:
    Store& store_;
};

}  // namespace yr
