#pragma once
#include <string>

#include "platform/Vec2.h"

namespace yr {

// What an Animator state does to its node and everything under it, `elapsed` seconds after
// the state began: a canvas offset, a scale about the node's centre and an opacity.
//   "Open"   screens rise a little and fade in        "Close"  they sink and fade out
//   "Popoff" rises and fades                           "Flash"  a short swell
//   "NewItemObject" / "NewItemUI" bounce in            "RuneIn" a revealed rune pops up
//   "LuckyBoxIn" the box drops in                      "LuckyBoxOpen" it shakes and bursts
//   anything else: no change
struct TweenEffect {
    Vec2 offset;
    float scale = 1.0f;
    float alpha = 1.0f;

    static TweenEffect ForState(const std::string& state, double elapsed);
    static float EaseOutCubic(float t);
    static float EaseOutBack(float t);
    static float Bounce(float t);  // overshoots and settles at 1
};

}  // namespace yr
