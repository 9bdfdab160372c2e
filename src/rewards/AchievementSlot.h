#pragma once
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"

namespace yr {

class AchievementController;
class Button;
class CurrencyController;
class Label;
class Node;

// One row of the achievements screen: the goal, the progress towards it, the reward, a star
// per tier claimed and the claim button.
class AchievementSlot : public Component {
  public:
    explicit AchievementSlot(const CurrencyController& currency) : currency_(currency) {}

    void Setup(const std::string& descriptionText, int currentLevel, double currentValue,
               double maxValue, double rewardValue, const std::string& id,
               AchievementController* achievementController, bool isMax);
    void Claim();

    Label* description = nullptr;
    Label* current = nullptr;
    Label* reward = nullptr;
    std::vector<Node*> stars;
    AchievementController* controller = nullptr;
    Button* claimButton = nullptr;
    Color activeColor = Color::White();
    std::string ID;

  private:
    std::string Format(double value) const;
    const CurrencyController& currency_;
};

}  // namespace yr
