#pragma once

namespace yr {

// Whether the player asked for less motion. Tweens then keep their fades and drop their
// movement (no slides, shakes, bounces or pulses), particle bursts are not shown, and
// components that pulse or glide show where they would end instead.
class Motion {
  public:
    static bool Reduced() { return reduced_; }
    static void SetReduced(bool on) { reduced_ = on; }

  private:
    static inline bool reduced_ = false;
};

}  // namespace yr
