/*
 * Registers named tweens, each a function from the elapsed time to a TweenEffect with an offset, a
 * scale and an alpha. The functions keep no state: they turn the time into progress over their own
 * duration and compute the whole effect anew, so one registered function can serve many objects at
 * once. Fields a tween does not set keep TweenEffect's defaults.
 */
#include "art/GameTweens.h"

#include <algorithm>
#include <cmath>

#include "platform/TweenRegistry.h"

namespace yr {

void GameTweens::Register(TweenRegistry& registry) {
    using T = TweenEffect;
    registry.Register("Open", [](double elapsed) {
        T e;
        // At k = 0 the screen is 40 lower, at 0.94 of its size and invisible; at k = 1 the three
        // values reach offset 0, scale 1 and alpha 1, so it ends exactly at rest.
        float k = T::EaseOutCubic(T::Progress(elapsed, 0.25));
        e.offset.y = 40.0f * (1 - k);
        e.scale = 0.94f + 0.06f * k;
        e.alpha = k;
        return e;
    });
    registry.Register("Close", [](double elapsed) {
        T e;
        float t = T::Progress(elapsed, 0.2);
        e.offset.y = 30.0f * t;
        e.scale = 1 - 0.05f * t;
        e.alpha = 1 - t;
        return e;
    });
    registry.Register("Popoff", [](double elapsed) {
        T e;
        float t = T::Progress(elapsed, 1.0);
        e.offset.y = -45.0f * T::EaseOutCubic(t);  // stays within its slot, under the goal line
        // The pop in size takes the first quarter of the time; min holds it at its end value while
        // the rise goes on.
        e.scale = 0.8f + 0.2f * T::EaseOutBack(std::min(1.0f, t * 4));
        // Opaque for the first half, then a straight fade: at t = 0.75 alpha is 0.5.
        e.alpha = t < 0.5f ? 1.0f : 1 - (t - 0.5f) * 2;
        return e;
    });
    registry.Register("NewItemObject", [](double elapsed) {
        T e;
        e.scale = T::Bounce(T::Progress(elapsed, 0.8));
        return e;
    });
    registry.Register("NewItemUI", [](double elapsed) {
        T e;
        float t = T::Progress(elapsed, 0.5);
        e.scale = 0.6f + 0.4f * T::EaseOutBack(t);
        // Fully opaque at t = 0.4, before the scale has settled.
        e.alpha = std::min(1.0f, t * 2.5f);
        return e;
    });
    registry.Register("LuckyBoxIn", [](double elapsed) {
        // The box drops in from above and settles with a small bounce.
        T e;
        float t = T::Progress(elapsed, 0.6);
        // EaseOutBack runs past 1 before it settles, so the offset turns positive for a moment and
        // the box dips below its resting place.
        e.offset.y = -420.0f * (1 - T::EaseOutBack(t));
        e.alpha = std::min(1.0f, t * 3);
        return e;
    });
    registry.Register("LuckyBoxOpen", [](double elapsed) {
        // It swells, shakes and bursts away, leaving the runes.
        T e;
        float t = T::Progress(elapsed, 0.7);
        e.offset.x = t < 0.5f ? 6.0f * std::sin(t * 60.0f) : 0.0f;
        // Both branches give 1.2 at t = 0.5, so the swelling runs into the burst without a jump;
        // the burst ends at 2.0 just as alpha reaches 0.
        e.scale = t < 0.5f ? 1 + 0.2f * t * 2 : 1.2f + 0.8f * (t - 0.5f) * 2;
        e.alpha = t < 0.5f ? 1.0f : 1 - (t - 0.5f) * 2;
        return e;
    });
    registry.Register("RuneIn", [](double elapsed) {
        T e;
        e.scale = T::EaseOutBack(T::Progress(elapsed, 0.3));
        return e;
    });
    registry.Register("Flash", [](double elapsed) {
        T e;
        float t = T::Progress(elapsed, 0.4);
        // Half a sine wave: the scale starts and ends at 1 and peaks at 1.25 halfway, so the
        // object is left as it was.
        e.scale = 1 + 0.25f * std::sin(3.14159265f * t);
        return e;
    });
}

}  // namespace yr
