/*
 * Keeps the entries sorted as they are added and lays the shown ones out afresh in each Update, so
 * hiding or resizing one node moves its neighbours at the next pass.
 */
#include "shell/StatusRow.h"

#include <algorithm>

#include "platform/Node.h"

namespace yr {

void StatusRow::Add(int order, Node* node, Place place) {
    if (!node) return;
    // An entry goes behind those of equal order, so equals keep the order they were added in.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), order,
                               [](int o, const Entry& e) { return o < e.order; });
    entries_.insert(at, {order, node, place});
}

void StatusRow::Update() {
    const float half = GetNode()->size.x / 2;
    float left = -half, right = half;
    for (const Entry& e : entries_) {
        if (!e.node->ActiveSelf() || e.place != Place::Left) continue;
        e.node->position = {left + e.node->size.x / 2, 0.0f};
        left += e.node->size.x + kGap;
    }
    // Walked backwards, so the highest order ends up outermost.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (!it->node->ActiveSelf() || it->place != Place::Right) continue;
        it->node->position = {right - it->node->size.x / 2, 0.0f};
        right -= it->node->size.x + kGap;
    }
    // Runs last because it needs both edges: in a row 400 wide with 40 at the left and 60 at the
    // right, they are -152 and 132, giving a width of 284 centred at -10.
    for (const Entry& e : entries_) {
        if (!e.node->ActiveSelf() || e.place != Place::Stretch) continue;
        e.node->size.x = std::max(0.0f, right - left);
        e.node->position = {(left + right) / 2, 0.0f};
    }
}

}  // namespace yr
