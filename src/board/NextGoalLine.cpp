#include "board/NextGoalLine.h"

#include "board/MergeManager.h"
#include "board/SmithyGoal.h"
#include "foundation/CurrencyController.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/lang/Translator.h"

namespace yr {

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
    if (!goal.Any()) return "";
    const CurrencyController& currencies = board_.Currency();
    auto format = [&currencies](double v) { return currencies.FormatToString(v); };
    if (goal.ItemDone() && goal.GoldDone())
        return Tr("{0} is ready: unlock it in Smithies", goal.smithyName);
    // Two short lines fit between the notices on the left and the boost on the right.
    return Tr("Next: {0}\nforge {1} (level {2}) {3}/{4}, gold {5}/{6}", goal.smithyName,
              goal.itemName, goal.itemLevel, std::min(goal.bestLevel, goal.itemLevel),
              goal.itemLevel, format(std::min(goal.gold, goal.cost)), format(goal.cost));
}

void NextGoalLine::Refresh() {
    std::string line = TextFor(board_.Currency().currentGold);
    if (shown) shown->SetActive(!line.empty());
    if (text && text->text != line) text->SetText(line);
}

}  // namespace yr
