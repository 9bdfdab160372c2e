/*
 * Each update looks past every drawer button's own icon and caption for an active child, and shows
 * or hides the badge to match.
 */
#include "shell/DrawerBadge.h"

#include "platform/Node.h"

namespace yr {

void DrawerBadge::Update() {
    if (!badge) return;
    bool waiting = false;
    for (const Node* button : buttons) {
        const auto& children = button->Children();
        for (size_t i = ownChildren; i < children.size() && !waiting; ++i)
            waiting = children[i]->ActiveSelf() && !children[i]->IsDestroyed();
    }
    if (badge->ActiveSelf() != waiting) badge->SetActive(waiting);
}

}  // namespace yr
