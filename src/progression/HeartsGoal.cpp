/*
 * Offers the reset as a goal, ready with no wait once the hearts suffice, otherwise with an
 * estimated time.
 */
#include "progression/HeartsGoal.h"

#include <fmt/format.h>

#include <limits>

#include "foundation/CurrencyController.h"
#include "foundation/CurrencyMath.h"
#include "platform/lang/Translator.h"
#include "progression/SoulGemMenu.h"

namespace yr {

std::optional<GoalSource::Offer> HeartsGoal::NextGoal(double goldPerSecond) const {
    const CurrencyController* currency = &currency_;
    const double requirement = menu ? menu->requirement : SoulGemMenu::kRequirement;
    const double hearts = currency->GetSoulGemsToAdd();
    const std::string amount = currency->FormatToString(hearts);
    if (hearts >= requirement) return Offer{Tr(kReady, amount), 0.0, 0};
    // The wait is the total gold the requirement calls for, less totalGold, over the income: 600
    // to go at 20 a second is 30 seconds. Without income it is infinite, which avoids dividing by
    // zero.
    const double toGo = CurrencyMath::GoldForSoulGems(requirement) - currency->totalGold;
    const double seconds =
        goldPerSecond > 0 ? toGo / goldPerSecond : std::numeric_limits<double>::infinity();
    return Offer{Tr(kToGo, amount, currency->FormatToString(requirement)), seconds, 0};
}

}  // namespace yr
