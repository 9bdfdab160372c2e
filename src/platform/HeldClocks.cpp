/*
 * Turns played ticks into whole seconds and measures them against the real trusted clock, counting
 * from its reading at construction.
 */
#include "platform/HeldClocks.h"

#include <algorithm>

#include "platform/Time.h"

namespace yr {

HeldClocks::HeldClocks(DeviceClock& device, TrustedClock& trusted)
    : realTrusted_(trusted),
      trustedAt_(trusted.Now()),
      device_(*this, device.Now()),
      trusted_(*this, trustedAt_) {}

int64_t HeldClocks::PlayedSeconds() const {
    return playedTicks_ / Time::kTicksPerSecond;
}

int64_t HeldClocks::SecondsBehind() {
    return std::max<int64_t>(0, realTrusted_.Now().SecondsSince(trustedAt_) - PlayedSeconds());
}

// With 30 s played and 90 s behind this gives 30 / 120 = 0.25.
double HeldClocks::ShareDone() {
    const int64_t behind = SecondsBehind();
    const int64_t played = PlayedSeconds();
    return behind == 0 ? 1.0 : static_cast<double>(played) / static_cast<double>(played + behind);
}

}  // namespace yr
