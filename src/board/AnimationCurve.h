#pragma once
#include <utility>
#include <vector>

namespace yr {

// A curve over 0 … 1 given by keys (time, value), evaluated by linear interpolation between
// neighbouring keys and held flat outside them. Shapes the slots' scale-in animation.
class AnimationCurve {
  public:
    using Key = std::pair<float, float>;

    AnimationCurve() : keys_{{0.0f, 0.0f}, {1.0f, 1.0f}} {}
    explicit AnimationCurve(std::vector<Key> keys);  // keys sorted by time, at least one

    float Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return keys_; }

  private:
    std::vector<Key> keys_;
};

}  // namespace yr
