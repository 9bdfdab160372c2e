#pragma once
#include "board/GoalSource.h"
#include "platform/Component.h"
#include "platform/lang/Translator.h"

namespace yr {

class CurrencyController;
class MergeManager;
class RuneManager;

// A treat as a goal line's goal once every smithy is open: one held that a slot has room for,
// or one the gems held can craft. Offered only when it can be had now.
class TreatGoal : public Component, public GoalSource {
  public:
    TreatGoal(const RuneManager& runes, const MergeManager& board,
              const CurrencyController& currency)
        : runes_(runes), board_(board), currency_(currency) {}

    static constexpr const char* kPlace = TrMark("Place a treat: tap a slot, then its treat place");
    static constexpr const char* kCraft = TrMark("Craft a treat in Treats: {0} gems");

    std::optional<Offer> NextGoal(double goldPerSecond) const override;

  private:
    const RuneManager& runes_;
    const MergeManager& board_;
    const CurrencyController& currency_;
};

}  // namespace yr
