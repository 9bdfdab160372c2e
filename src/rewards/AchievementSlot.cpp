/*
 * Draws one achievement's row from the values its controller passes in, and sends a press back to
 * that controller. Setup must run before Claim can do anything, since it stores the id and the
 * controller that Claim uses.
 */
#include "rewards/AchievementSlot.h"

#include <algorithm>

#include "foundation/CurrencyController.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/lang/Translator.h"
#include "rewards/AchievementController.h"

namespace yr {

std::string AchievementSlot::Format(double value) const {
    return currency_.FormatToString(value);
}

void AchievementSlot::Setup(const std::string& descriptionText, int currentLevel,
                            double currentValue, double maxValue, double rewardValue,
                            const std::string& id, AchievementController* achievementController,
                            bool isMax) {
    if (description) description->SetText(descriptionText);
    // At level 2 the stars 0 and 1 show and the rest are hidden.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < currentLevel);
    // At the maximum no target is left, so the count is shown alone and uncapped.
    if (isMax) {
        if (current) current->SetText(Format(currentValue));
        if (reward) {
            reward->SetText(Tr("MAX"));
            reward->color = activeColor;
        }
        if (claimButton) claimButton->interactable = false;
    } else {
        // Past the target the count shows the target reached; the reward reads as a gain, its
        // button lit once it can be claimed.
        const bool ready = currentValue >= maxValue;
        // A value of 120 against a target of 100 is shown as 100 of 100 with the tick.
        if (current)
            current->SetText(Format(std::min(currentValue, maxValue)) + "/" + Format(maxValue) +
                             (ready ? " ✓" : ""));
        if (reward) {
            reward->SetText("+" + Format(rewardValue));
            reward->color = Color::White();
        }
        if (claimButton) claimButton->interactable = ready;
    }
    ID = id;
    controller = achievementController;
}

void AchievementSlot::Claim() {
    // A successful claim redraws the rows before it returns, so Setup runs on this row during the
    // call.
    if (controller) controller->Claim(ID);
}

}  // namespace yr
