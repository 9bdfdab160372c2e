#include "board/NextGoalLine.h"

#include <algorithm>

#include "board/GoalSource.h"
#include "board/MergeManager.h"
#include "board/SmithyGoal.h"
#include "foundation/CurrencyController.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/lang/Translator.h"

namespace yr {
namespace {

// The line's texts; {0}, {1} … are filled in.
constexpr const char* kNextSmithy = TrMark("Next: {0}");
constexpr const char* kForgeItem = TrMark("forge {0} (level {1}) {2}/{1}");
constexpr const char* kItemForged = TrMark("{0} (level {1}) forged");
constexpr const char* kGoldToGo = TrMark("{0}/{1} gold");
constexpr const char* kGoldThere = TrMark("{0} gold ✓");
constexpr const char* kSmithyReady = TrMark("{0} is ready: unlock it in Smithies");
constexpr const char* kEveryGoalMet = TrMark("Every smithy is open: play on for hearts");

// In the player's language.
std::string Format(const char* pattern, const auto&... args) {
    return Tr(pattern, args...);
}

}  // namespace

void NextGoalLine::Start() {
    Refresh();
    RefreshLater();
}

void NextGoalLine::Update() {
    if (Time::GameTicks() < refreshAt_) {
        SleepUntil(refreshAt_);
        return;
    }
    Refresh();
    RefreshLater();
}

// Twice a second is often enough for a line of text; in between the line sleeps.
void NextGoalLine::RefreshLater() {
    refreshAt_ = Time::GameTicks() + Time::SecondsToTicks(0.5);
    SleepUntil(refreshAt_);
}

std::string NextGoalLine::TextFor(double gold) const {
    SmithyGoal goal = SmithyGoal::Of(board_, gold);
    if (!goal.Any()) return LongGameText();
    const CurrencyController& currencies = board_.Currency();
    auto format = [&currencies](double v) { return currencies.FormatToString(v); };
    if (goal.ItemDone() && goal.GoldDone()) return Format(kSmithyReady, goal.smithyName);
    // Two short lines: the smithy with its gold, then the item, each with how far it has come.
    const std::string item =
        goal.ItemDone() ? Format(kItemForged, goal.itemName, goal.itemLevel)
                        : Format(kForgeItem, goal.itemName, goal.itemLevel, goal.bestLevel);
    const std::string money = goal.GoldDone()
                                  ? Format(kGoldThere, format(goal.cost))
                                  : Format(kGoldToGo, format(goal.gold), format(goal.cost));
    return Tr("{0}, {1}\n{2}", Format(kNextSmithy, goal.smithyName), money, item);
}

// Once every smithy is open: the nearest of what the rest of the game offers (a reset for
// hearts, the next upgrade, a treat), never nothing.
std::string NextGoalLine::LongGameText() const {
    const double rate = board_.SteadyIncome();
    std::optional<GoalSource::Offer> best;
    for (const GoalSource* source : sources_) {
        const auto* component = dynamic_cast<const Component*>(source);
        if (component && !component->IsActiveAndEnabled()) continue;
        std::optional<GoalSource::Offer> offer = source->NextGoal(rate);
        if (!offer) continue;
        if (!best || offer->seconds < best->seconds ||
            (offer->seconds == best->seconds && offer->rank < best->rank))
            best = std::move(offer);
    }
    return best ? best->text : Tr(kEveryGoalMet);
}

void NextGoalLine::Refresh() {
    std::string line = TextFor(board_.Currency().currentGold);
    if (shown) shown->SetActive(!line.empty());
    if (text && text->text != line) text->SetText(line);
}

}  // namespace yr
