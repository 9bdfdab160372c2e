#pragma once
#include <deque>
#include <functional>

#include "platform/Component.h"

namespace yr {

class Node;

// Pop-ups the game opens by itself (a new item's celebration during auto-merge) wait for their
// turn: no screen or advert open, no finger down, and a quiet moment without a touch, a pointer
// move or a key, so that none takes a touch meant for something else. As one opens, the touches
// of the next moment are held off, so a tap already on its way presses nothing on it.
class PopupQueue : public Component {
  public:
    static constexpr double kQuietSeconds = 1.0;
    static constexpr double kGuardSeconds = 0.4;

    Node* guard = nullptr;  // a touch catcher over everything, shown while a pop-up is new

    // Opens the pop-up with `open` when its turn comes. A later request for the same pop-up
    // (`key`) takes the place of the waiting one: it shows the latest.
    void Request(const void* key, std::function<void()> open);
    bool Waiting() const { return !waiting_.empty(); }

    void Update() override;

  private:
    struct Pending {
        const void* key;
        std::function<void()> open;
    };
    bool Free() const;

    std::deque<Pending> waiting_;
    double guardUntil_ = -1.0;
};

}  // namespace yr
