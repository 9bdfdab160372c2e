#pragma once
#include <array>
#include <string>

#include "board/GoalSource.h"
#include "platform/Component.h"
#include "platform/lang/Translator.h"

namespace yr {

class CurrencyController;
class UpgradeController;

// The cheapest gold upgrade not at its top level, as a goal line's goal once every smithy is
// open: to buy now, or with the gold still to earn.
class UpgradeGoal : public Component, public GoalSource {
  public:
    UpgradeGoal(const UpgradeController& upgrades, const CurrencyController& currency)
        : upgrades_(upgrades), currency_(currency) {}

    std::array<std::string, 5> titles;  // the upgrades' names, by kind

    static constexpr const char* kAffordable = TrMark("Buy {0} in Upgrades: {1} gold");
    static constexpr const char* kToGo = TrMark("Next: {0} in Upgrades, {1}/{2} gold");

    std::optional<Offer> NextGoal(double goldPerSecond) const override;

  private:
    const UpgradeController& upgrades_;
    const CurrencyController& currency_;
};

}  // namespace yr
