#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "board/GoalSource.h"

#include "platform/Component.h"

namespace yr {

class CurrencyController;
class Label;
class MergeManager;
class Node;

// The small line on the main screen that names the next goal from the first frame: the next
// smithy, the item to forge for it and the gold, with the progress on both. Once every smithy
// is open it names the nearest of the goals the rest of the game offers (GoalSource): a reset
// for hearts, the next upgrade, a treat. It is never empty.
class NextGoalLine : public Component {
  public:
    explicit NextGoalLine(MergeManager& board) : board_(board) {}

    Label* text = nullptr;
    Node* shown = nullptr;  // the line's backing, hidden with it

    void Start() override;
    void Update() override;
    bool ShowsOnly() const override { return true; }
    void Refresh();
    // The line for the player's gold now.
    std::string TextFor(double gold) const;
    // A part of the game that offers goals once every smithy is open (it outlives the line).
    void AddSource(const GoalSource* source) { sources_.push_back(source); }

  private:
    std::string LongGameText() const;
    void RefreshLater();
    MergeManager& board_;
    std::vector<const GoalSource*> sources_;
    std::int64_t refreshAt_ = 0;  // game ticks
};

}  // namespace yr
