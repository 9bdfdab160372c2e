#pragma once
#include "platform/Component.h"

namespace yr {

// Places the active children of its node in a row, a column or a grid (whose last row, when
// short, stands in the middle).
class LayoutGroup : public Component {
  public:
    enum class Direction { Horizontal, Vertical, Grid };
    Direction direction = Direction::Vertical;
    float spacing = 8.0f;
    int columns = 1;  // for Grid
    Vec2 cellSize{100.0f, 100.0f};

    // Recomputes the children's positions (centred on the node).
    void Rebuild();
    float ContentExtent() const { return extent_; }

  private:
    float extent_ = 0.0f;
};

}  // namespace yr
