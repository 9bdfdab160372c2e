#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace yr {

class CurrencyController;
class Label;
class MergeManager;
class Node;

// The small line on the main screen that names the next goal from the first frame: the next
// smithy, the item to forge for it and the gold, with the progress on both. Hidden once every
// smithy is open.
class NextGoalLine : public Component {
  public:
    explicit NextGoalLine(MergeManager& board) : board_(board) {}

    Label* text = nullptr;
    Node* shown = nullptr;  // the line's backing, hidden with it

    void Start() override;
    void Update() override;
    bool ShowsOnly() const override { return true; }
    void Refresh();
    // The line for the player's gold now; empty once every smithy is open.
    std::string TextFor(double gold) const;

  private:
    void RefreshLater();
    MergeManager& board_;
    std::int64_t refreshAt_ = 0;  // game ticks
};

}  // namespace yr
