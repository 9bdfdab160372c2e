#pragma once
#include <vector>

namespace yr {

class Node;
class RewardSlot;

// One row of places on the box screen, filled left to right.
struct RewardRow {
    Node* rowObject = nullptr;
    std::vector<RewardSlot*> rewardSlots;
};

}  // namespace yr
