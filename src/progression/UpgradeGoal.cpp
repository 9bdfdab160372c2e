/*
 * Picks the cheapest upgrade that can still rise and offers it as a goal, with the seconds until
 * the gold suffices.
 */
#include "progression/UpgradeGoal.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "foundation/CurrencyController.h"
#include "platform/lang/Translator.h"
#include "progression/UpgradeController.h"

namespace yr {

std::optional<GoalSource::Offer> UpgradeGoal::NextGoal(double goldPerSecond) const {
    const UpgradeController* upgrades = &upgrades_;
    const CurrencyController* currency = &currency_;
    using Kind = UpgradeController::Kind;
    // -1 marks that no candidate was found yet. On equal prices the earlier kind stays, as only a
    // lower price replaces it.
    int cheapest = -1;
    double cost = 0.0;
    for (int k = 0; k < static_cast<int>(titles.size()); ++k) {
        // The index into titles is the Kind value, so the names must be filled in that order.
        const auto kind = static_cast<Kind>(k);
        if (upgrades->CurrentLevel(kind) >= upgrades->MaxLevel(kind)) continue;
        const double price = upgrades->GetCost(kind, upgrades->CurrentLevel(kind));
        if (cheapest < 0 || price < cost) cheapest = k, cost = price;
    }
    if (cheapest < 0) return std::nullopt;
    const std::string& name = titles[static_cast<size_t>(cheapest)];
    const double gold = currency->currentGold;
    if (gold >= cost) return Offer{Tr(kAffordable, name, currency->FormatToString(cost)), 0.0, 1};
    // With cost 500, gold 200 and 30 a second this gives 10 seconds; without income the wait is
    // infinite, which also avoids dividing by zero.
    const double seconds =
        goldPerSecond > 0 ? (cost - gold) / goldPerSecond : std::numeric_limits<double>::infinity();
    return Offer{Tr(kToGo, name, currency->FormatToString(gold), currency->FormatToString(cost)),
                 seconds, 1};
}

}  // namespace yr
