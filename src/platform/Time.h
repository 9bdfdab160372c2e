#pragma once
#include <cstdint>

namespace yr {

// Game time of the frame loop. Time is counted in ticks of 1/60 microsecond so that
// fixed steps of 1/60 s add up exactly (30 steps are exactly 0.5 s).
class Time {
  public:
    static constexpr int64_t kTicksPerSecond = 60'000'000;
    static constexpr int64_t kFixedStepTicks = kTicksPerSecond / 60;
    static constexpr int64_t kMaxDeltaTicks = kTicksPerSecond / 3;

    static float DeltaTime() { return deltaSeconds_; }
    static int64_t DeltaTicks() { return deltaTicks_; }
    static double GameTime() { return static_cast<double>(ticks_) / kTicksPerSecond; }
    static int64_t GameTimeMicros() { return ticks_ / 60; }
    static int64_t GameTicks() { return ticks_; }
    static int64_t FrameCount() { return frame_; }
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    static int64_t SecondsToTicks(double seconds);

    // Called by the scene at the start of each frame.
    static void BeginFrame(int64_t deltaTicks);
    static void Reset();

  private:
    static inline int64_t ticks_ = 0;
    static inline int64_t frame_ = 0;
    static inline float deltaSeconds_ = 0.0f;
    static inline int64_t deltaTicks_ = 0;
    static inline int targetFrameRate_ = 60;
};

}  // namespace yr
