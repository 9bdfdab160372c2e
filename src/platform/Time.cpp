/*
 * Advances the shared game clock by one clamped step per frame, kept in whole ticks so that sums
 * do not drift.
 */
#include "platform/Time.h"

#include <algorithm>
#include <cmath>

namespace yr {

int64_t Time::SecondsToTicks(double seconds) {
    return static_cast<int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

void Time::BeginFrame(int64_t deltaTicks) {
    // A stall counts for at most 20,000,000 ticks, a third of a second, and a negative step counts
    // as zero.
    deltaTicks = std::clamp<int64_t>(deltaTicks, 0, kMaxDeltaTicks);
    ticks_ += deltaTicks;
    ++frame_;
    deltaTicks_ = deltaTicks;
    deltaSeconds_ = static_cast<float>(static_cast<double>(deltaTicks) / kTicksPerSecond);
}

void Time::Reset() {
    ticks_ = 0;
    frame_ = 0;
    deltaSeconds_ = 0.0f;
    deltaTicks_ = 0;
    targetFrameRate_ = 60;
}

}  // namespace yr
