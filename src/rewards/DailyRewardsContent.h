#pragma once
#include <vector>

#include "board/AnimationCurve.h"
#include "rewards/Achievement.h"
#include "rewards/DailyRewardDay.h"
#include "rewards/WheelReward.h"

namespace yr {

class Content;

// What content/spinwheel.json, dailyreward.json and achievements.json configure.
struct DailyRewardsContent {
    std::vector<WheelReward> sectors;
    AnimationCurve spinCurve{{{0.0f, 0.0f}, {0.6f, 0.9f}, {1.0f, 1.0f}}};
    AnimationCurve pointerCurve{{{0.0f, 0.0f}, {0.2f, 1.0f}, {1.0f, 0.0f}}};
    float pointerMin = -25.0f;
    float pointerMax = 25.0f;
    std::vector<DailyRewardDay> days;
    std::vector<Achievement> achievements;

    // Throws ContentError naming the file and the entry; absent files leave lists empty.
    static DailyRewardsContent Read(const Content& content);
};

}  // namespace yr
