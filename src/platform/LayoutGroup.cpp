/*
 * Collects the node's active, undestroyed children in sibling order and writes each one's position
 * relative to the node. The same pass stores the length that ContentExtent returns, so that value
 * is as old as the last Rebuild.
 */
#include "platform/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "platform/Node.h"

namespace yr {

void LayoutGroup::Rebuild() {
    Node* node = GetNode();
    if (!node) return;
    std::vector<Node*> items;
    for (auto& child : node->Children()) {
        if (child->ActiveSelf() && !child->IsDestroyed()) items.push_back(child.get());
    }
    const float stepX = cellSize.x + spacing;
    const float stepY = cellSize.y + spacing;
    const int count = static_cast<int>(items.size());
    if (direction == Direction::Horizontal) {
        // Centres the row on x = 0: three cells with a step of 108 start at -108 and land on -108,
        // 0 and 108.
        float start = -(count - 1) * stepX / 2;
        for (int i = 0; i < count; ++i) items[i]->position = {start + i * stepX, 0.0f};
        extent_ = count * stepX - spacing;
    } else if (direction == Direction::Vertical) {
        float start = -node->size.y / 2 + cellSize.y / 2;
        for (int i = 0; i < count; ++i) items[i]->position = {0.0f, start + i * stepY};
        extent_ = count * stepY - spacing;
    } else {
        int cols = columns < 1 ? 1 : columns;
        float startY = -node->size.y / 2 + cellSize.y / 2;
        for (int i = 0; i < count; ++i) {
            // A last row that is not full stands in the middle, under the full ones.
            const int row = i / cols;
            const int inRow = std::min(cols, count - row * cols);
            const float startX = -(inRow - 1) * stepX / 2;
            items[i]->position = {startX + (i % cols) * stepX, startY + row * stepY};
        }
        // Rounds the row count up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows.
        extent_ = ((count + cols - 1) / cols) * stepY - spacing;
    }
}

}  // namespace yr
