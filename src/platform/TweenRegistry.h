#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/TweenEffect.h"

namespace yr {

// The tween the renderer plays for each Animator state, by state name. The game registers
// its states at start; a state nobody registered draws its node unchanged.
class TweenRegistry {
  public:
    // The effect `elapsed` seconds after the state began.
    using Tween = std::function<TweenEffect(double elapsed)>;

    static TweenRegistry& Global();

    void Register(const std::string& state, Tween tween);
    bool Has(const std::string& state) const { return tweens_.count(state) > 0; }
    void Clear() { tweens_.clear(); }
    // With the scale kept at 0 or more and the opacity within 0 … 1.
    TweenEffect Effect(const std::string& state, double elapsed) const;

  private:
    std::unordered_map<std::string, Tween> tweens_;
};

}  // namespace yr
