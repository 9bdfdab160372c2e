#pragma once
#include <optional>
#include <string>

namespace yr {

// A goal the main screen's goal line may name once every smithy is open, offered by a part of
// the game that sells what a run works towards (a reset for hearts, an upgrade, a treat). The
// line names the nearest.
class GoalSource {
  public:
    struct Offer {
        std::string text;
        double seconds = 0.0;  // how soon it can be had at the income given; 0: now
        int rank = 0;          // of two as near, the lower is named
    };
    virtual ~GoalSource() = default;
    // Nothing when this source has no goal to offer now.
    virtual std::optional<Offer> NextGoal(double goldPerSecond) const = 0;
};

}  // namespace yr
