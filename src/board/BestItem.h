#pragma once
#include <string>

namespace yr {

class MergeManager;

// The best item the player has made: the highest item of the furthest smithy (in the row's
// order) that has made one, since the last reset or ever.
struct BestItem {
    int smithy = -1;  // none yet
    int index = -1;
    std::string name;

    static BestItem Find(const MergeManager& board, bool thisRun);
};

}  // namespace yr
