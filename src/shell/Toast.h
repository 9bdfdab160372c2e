#pragma once
#include "platform/Component.h"

namespace yr {

// A short message over the screen that takes no touch and goes by itself after a few
// seconds ("No reward this time"): it says what happened without stopping the player.
class Toast : public Component {
  public:
    double seconds = 3.0;

    void Show();
    bool Showing() const;

  private:
    Routine HideAfter(double wait);
    RoutineId pending_ = 0;
};

}  // namespace yr
