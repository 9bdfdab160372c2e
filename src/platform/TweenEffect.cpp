/*
 * Turns elapsed time into progress from 0 to 1 and bends it with easing curves that run from 0 to
 * 1.
 */
#include "platform/TweenEffect.h"

#include <algorithm>
#include <cmath>

namespace yr {

float TweenEffect::Progress(double elapsed, double duration) {
    return static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0));
}

float TweenEffect::EaseOutCubic(float t) {
    float u = 1 - t;
    return 1 - u * u * u;
}

float TweenEffect::EaseOutBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

float TweenEffect::Bounce(float t) {
    // At t = 1 the formula below gives only about 0.998, so the end is pinned.
    if (t >= 1) return 1;
    return 1 - std::exp(-6.0f * t) * std::cos(12.0f * t);
}

}  // namespace yr
