/*
 * Computes the offset, scale and opacity of a named state from the time since it began. ForState
 * turns elapsed seconds into progress from 0 to 1, shapes it with an easing curve where the state
 * has one, and clamps the result. Nothing is stored between calls, so the same state and time give
 * the same effect.
 */
#include "platform/sdl/Tween.h"

#include <algorithm>
#include <cmath>

namespace yr {
namespace {

// Duration must be above 0. Times before the start give 0, times past the end 1.
float Progress(double elapsed, double duration) {
    return static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0));
}

}  // namespace

float TweenEffect::EaseOutCubic(float t) {
    float u = 1 - t;
    return 1 - u * u * u;
}

// Runs from 0 to 1, peaking at about 1.1 near t = 0.58.
float TweenEffect::EaseOutBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

float TweenEffect::Bounce(float t) {
    // The curve is still about 0.002 short of 1 here, so the end is set exactly.
    if (t >= 1) return 1;
    return 1 - std::exp(-6.0f * t) * std::cos(12.0f * t);
}

TweenEffect TweenEffect::ForState(const std::string& state, double elapsed) {
    TweenEffect e;
    if (state == "Open") {
        float k = EaseOutCubic(Progress(elapsed, 0.25));
        e.offset.y = 40.0f * (1 - k);
        e.scale = 0.94f + 0.06f * k;
        e.alpha = k;
    } else if (state == "Close") {
        float t = Progress(elapsed, 0.2);
        e.offset.y = 30.0f * t;
        e.scale = 1 - 0.05f * t;
        e.alpha = 1 - t;
    } else if (state == "Popoff") {
        float t = Progress(elapsed, 1.0);
        e.offset.y = -70.0f * EaseOutCubic(t);
        e.scale = 0.8f + 0.2f * EaseOutBack(std::min(1.0f, t * 4));
        e.alpha = t < 0.5f ? 1.0f : 1 - (t - 0.5f) * 2;
    } else if (state == "NewItemObject") {
        e.scale = Bounce(Progress(elapsed, 0.8));
    } else if (state == "NewItemUI") {
        float t = Progress(elapsed, 0.5);
        e.scale = 0.6f + 0.4f * EaseOutBack(t);
        e.alpha = std::min(1.0f, t * 2.5f);
    } else if (state == "LuckyBoxIn") {
        // The box drops in from above and settles with a small bounce.
        float t = Progress(elapsed, 0.6);
        // The overshoot to 1.1 carries the box about 42 units below its place before it settles.
        e.offset.y = -420.0f * (1 - EaseOutBack(t));
        e.alpha = std::min(1.0f, t * 3);
    } else if (state == "LuckyBoxOpen") {
        // It swells, shakes and bursts away, leaving the runes.
        float t = Progress(elapsed, 0.7);
        e.offset.x = t < 0.5f ? 6.0f * std::sin(t * 60.0f) : 0.0f;
        // Both halves give 1.2 at t = 0.5, so the scale does not jump.
        e.scale = t < 0.5f ? 1 + 0.2f * t * 2 : 1.2f + 0.8f * (t - 0.5f) * 2;
        e.alpha = t < 0.5f ? 1.0f : 1 - (t - 0.5f) * 2;
    } else if (state == "RuneIn") {
        e.scale = EaseOutBack(Progress(elapsed, 0.3));
    } else if (state == "Flash") {
        float t = Progress(elapsed, 0.4);
        e.scale = 1 + 0.25f * std::sin(3.14159265f * t);
    }
    e.scale = std::max(0.0f, e.scale);
    e.alpha = std::clamp(e.alpha, 0.0f, 1.0f);
    return e;
}

}  // namespace yr
