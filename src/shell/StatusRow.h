#pragma once
#include <vector>

#include "platform/Component.h"

namespace yr {

class Node;

// The main screen's status row under the goal line: what features put there (the notices, the
// running bonuses, the boost's bar and its button) stands side by side by order, the shown
// entries packed from the left, those at the right end from the right, so that nothing lies
// over anything else. A stretching entry takes the width between them.
class StatusRow : public Component {
  public:
    static constexpr float kGap = 8.0f;
    enum class Place { Left, Stretch, Right };
    // The order of what stands there.
    static constexpr int kNotices = 0;
    static constexpr int kBonuses = 10;
    static constexpr int kBoostBar = 30;
    static constexpr int kBoostButton = 40;

    void Add(int order, Node* node, Place place);
    void Update() override;

  private:
    struct Entry {
        int order;
        Node* node;
        Place place;
    };
    std::vector<Entry> entries_;
};

}  // namespace yr
