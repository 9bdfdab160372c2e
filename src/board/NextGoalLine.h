#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace yr {

class Label;
class Node;

// The small line on the main screen that names the next goal from the first frame: the next
// smithy, the item to forge for it and the gold, with the progress on both. Hidden once every
// smithy is open.
class NextGoalLine : public Component {
  public:
    Label* text = nullptr;
    Node* shown = nullptr;  // the line's backing, hidden with it

    void Start() override;
    void Update() override;
    bool ShowsOnly() const override { return true; }
    void Refresh();
    static std::string TextFor(double gold);

  private:
    void RefreshLater();
    std::int64_t refreshAt_ = 0;  // game ticks
};

}  // namespace yr
