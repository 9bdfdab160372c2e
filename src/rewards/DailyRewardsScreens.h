#pragma once
#include "rewards/DailyRewardsContent.h"

namespace yr {

class AchievementController;
class DailyReward;
class Node;
class Scene;
class SpinWheel;
class UIScreen;

// The wheel screen with its reward pop-up, wired to the wheel.
UIScreen* BuildWheelScreen(Scene& scene, Node* screens, SpinWheel* wheel);
// The calendar screen: a tile per day, the claim button and the day pop-up.
UIScreen* BuildDailyRewardScreen(Scene& scene, Node* screens, DailyReward* daily);
// The achievements screen; its rows are made by the controller as it awakes.
UIScreen* BuildAchievementsScreen(Scene& scene, Node* screens, AchievementController* controller);

}  // namespace yr
