#pragma once
#include <array>

namespace yr {

// A rate that reads steadily: the mean of what was paid in each of the last few seconds. A
// slot's payments land in whichever second its own timer says, so one second may hold two of
// them and the next none; the mean of a few seconds shows what the board earns.
class SteadyRate {
  public:
    static constexpr int kSeconds = 10;

    // What one second paid. The seconds before the first payment do not count.
    void Add(double paid);
    // The mean over the seconds added so far, up to the last kSeconds; 0 before any.
    double Rate() const;
    void Reset() { count_ = 0, next_ = 0; }

  private:
    std::array<double, kSeconds> paid_{};
    int count_ = 0;
    int next_ = 0;
};

}  // namespace yr
