#pragma once
#include <cstdint>

#include "platform/DateTime.h"
#include "platform/DeviceClock.h"
#include "platform/TrustedClock.h"

namespace yr {

// The clocks of a game minimised while it plays on. They stand still at the moment it was
// minimised and move on only as the missed time is played through, so that what the game
// does meanwhile reads the moments it would have read had it been watched; a game that quits
// before it has caught up saves the moment it reached, and the rest counts as time away.
class HeldClocks {
  public:
    // Holds both clocks at their moment now; the real ones must outlive this.
    HeldClocks(DeviceClock& device, TrustedClock& trusted);

    DeviceClock& Device() { return device_; }
    TrustedClock& Trusted() { return trusted_; }

    // Time the game has played since it was minimised, in game ticks.
    void Played(int64_t ticks) { playedTicks_ += ticks; }
    // Whole seconds the real trusted clock is ahead of the held one; never below 0.
    int64_t SecondsBehind();
    // The share of the missed time played so far: 1 when caught up.
    double ShareDone();

  private:
    int64_t PlayedSeconds() const;

    // A clock that reads the held moment plus the time played.
    template <class Base>
    class Held : public Base {
      public:
        Held(const HeldClocks& owner, DateTime at) : owner_(owner), at_(at) {}
        DateTime Now() override { return at_.AddSeconds(owner_.PlayedSeconds()); }

      private:
        const HeldClocks& owner_;
        DateTime at_;
    };

    TrustedClock& realTrusted_;
    DateTime trustedAt_;
    int64_t playedTicks_ = 0;
    Held<DeviceClock> device_;
    Held<TrustedClock> trusted_;
};

}  // namespace yr
