#pragma once
#include <chrono>

namespace yr {

// Keeps frames to a target rate against a running deadline: each frame's deadline is one
// period after the last one, so short sleeps and slow frames even out instead of adding
// up; a frame later than a whole period starts the count again from now.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    void Reset() { deadline_ = Clock::now(); }
    // Waits for the next deadline at `fps` frames a second.
    void Wait(int fps);
    // The next deadline after `now` given the previous one (exposed for tests).
    static Clock::time_point Next(Clock::time_point previous, Clock::time_point now, int fps);

  private:
    Clock::time_point deadline_ = Clock::now();
};

}  // namespace yr
