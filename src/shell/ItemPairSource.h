#pragma once
#include "platform/Vec2.h"

namespace yr {

// The board as the tutorial's hand sees it: where the first two equal items lie, so that
// the hand can show the drag that merges them. The board offers it to the features after it.
class ItemPairSource {
  public:
    virtual ~ItemPairSource() = default;
    // The world positions of the first two slots holding the same item; false when none.
    virtual bool FirstEqualPair(Vec2& from, Vec2& to) const = 0;
};

}  // namespace yr
