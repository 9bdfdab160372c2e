/*
 * Sleeps until a deadline that advances by one period per call, so a late frame shortens the next
 * wait.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace yr {

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point previous, Clock::time_point now,
                                               int fps) {
    auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::clamp(fps, 1, 1000)));
    Clock::time_point next = previous + period;
    // At 50 fps the period is 20 ms: 15 ms past next keeps it, 25 ms restarts from now.
    if (now - next > period) next = now;  // too far behind: do not race to catch up
    return next;
}

void FramePacer::Wait(int fps) {
    deadline_ = Next(deadline_, Clock::now(), fps);
    std::this_thread::sleep_until(deadline_);
}

}  // namespace yr
