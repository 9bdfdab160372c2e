#include "board/NextGoalLine.h"

#include "board/MergeManager.h"
#include "board/SmithyGoal.h"
#include "foundation/CurrencyController.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Time.h"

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
        return goal.smithyName + " is ready: unlock it in Smithies";
    // Two short lines fit between the notices on the left and the boost on the right.
    std::string line = "Next: " + goal.smithyName + "\nforge " + goal.itemName + " (level " +
                       std::to_string(goal.itemLevel) + ") " +
                       std::to_string(std::min(goal.bestLevel, goal.itemLevel)) + "/" +
                       std::to_string(goal.itemLevel) + ", gold " +
                       format(std::min(goal.gold, goal.cost)) + "/" + format(goal.cost);
    return line;
}

void NextGoalLine::Refresh() {
    std::string line = TextFor(board_.Currency().currentGold);
    if (shown) shown->SetActive(!line.empty());
    if (text && text->text != line) text->SetText(line);
}

}  // namespace yr
