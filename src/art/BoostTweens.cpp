/*
 * Registers two tweens, each computing the button's offset, scale or alpha afresh from the elapsed
 * seconds alone.
 */
#include "art/BoostTweens.h"

#include <cmath>

#include "platform/TweenRegistry.h"

namespace yr {

void BoostTweens::Register(TweenRegistry& registry) {
    using T = TweenEffect;
    registry.Register("BoostIn", [](double elapsed) {
        T e;
        const float k = T::EaseOutBack(T::Progress(elapsed, 0.45));
        // EaseOutBack runs past 1 before settling, so the button briefly overshoots its resting
        // place.
        e.offset.x = kSlide * (1 - k);
        // Uses the uncapped time, so the bobbing between 0.94 and 1.06 outlasts the slide.
        e.scale = 1.0f + 0.06f * static_cast<float>(std::sin(elapsed * 4.0));
        return e;
    });
    registry.Register("BoostOut", [](double elapsed) {
        T e;
        const float t = T::Progress(elapsed, 0.3);
        e.offset.x = kSlide * t;
        e.alpha = 1 - t;
        return e;
    });
}

}  // namespace yr
