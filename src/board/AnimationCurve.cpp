/*
 * Sorts its keys once when built, so that Evaluate finds the pair around t in one forward walk.
 */
#include "board/AnimationCurve.h"

#include <algorithm>

namespace yr {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Keys of equal time keep their given order, which makes a step in the curve.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.first < b.first; });
    // Evaluate reads the first and last key unasked, so there must be one.
    if (keys_.empty()) keys_ = {{0.0f, 0.0f}, {1.0f, 1.0f}};
}

float AnimationCurve::Evaluate(float t) const {
    if (t <= keys_.front().first) return keys_.front().second;
    if (t >= keys_.back().first) return keys_.back().second;
    for (size_t i = 1; i < keys_.size(); ++i) {
        const Key& b = keys_[i];
        if (t > b.first) continue;
        const Key& a = keys_[i - 1];
        float span = b.first - a.first;
        if (span <= 0.0f) return b.second;
        // Between (0, 2) and (0.5, 1), t = 0.25 gives 2 - 1 × 0.5 = 1.5.
        return a.second + (b.second - a.second) * ((t - a.first) / span);
    }
    return keys_.back().second;
}

}  // namespace yr
