#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace yr {

class Label;
class MergeManager;
class Node;

// The small line on the main screen that names the next goal from the first frame: the next
// smithy, the item to forge for it and the gold, with the progress on both. Once every smithy
// is open it names the nearest of the goals the rest of the game offers (GoalSource): a reset
// for hearts, the next upgrade, a treat. It is never empty.
class NextGoalLine : public Component {
  public:
    Label* text = nullptr;
    Node* shown = nullptr;  // the line's backing, hidden with it

    void Start() override;
    void Update() override;
    void Refresh();
    static std::string TextFor(double gold);

  private:
    static std::string LongGameText(const MergeManager& board);
    void RefreshLater();
    std::int64_t refreshAt_ = 0;  // game ticks
};

}  // namespace yr
