#pragma once
#include "board/GoalSource.h"
#include "platform/Component.h"
#include "platform/lang/Translator.h"

namespace yr {

class CurrencyController;
class SoulGemMenu;

// The hearts as the goal line's goal once every smithy is open: how many hearts a reset
// would give of the number a reset needs, or that a reset is ready.
class HeartsGoal : public Component, public GoalSource {
  public:
    explicit HeartsGoal(const CurrencyController& currency) : currency_(currency) {}

    SoulGemMenu* menu = nullptr;

    static constexpr const char* kToGo = TrMark("Reset for {0} of {1} hearts");
    static constexpr const char* kReady = TrMark("Reset for {0} hearts: tap the heart");

    std::optional<Offer> NextGoal(double goldPerSecond) const override;

  private:
    const CurrencyController& currency_;
};

}  // namespace yr
