#pragma once
#include "platform/Vec2.h"

namespace yr {

// What an Animator state does to its node and everything under it at one moment: a canvas
// offset, a scale about the node's centre and an opacity. The game names the states and
// their tweens in the TweenRegistry; these easings are what tweens are commonly built from.
struct TweenEffect {
    Vec2 offset;
    float scale = 1.0f;
    float alpha = 1.0f;

    // Progress 0 … 1 of a tween lasting `duration` seconds, `elapsed` seconds in.
    static float Progress(double elapsed, double duration);
    static float EaseOutCubic(float t);
    static float EaseOutBack(float t);
    static float Bounce(float t);  // overshoots and settles at 1
};

}  // namespace yr
