/*
 * Answers questions about the scene tree by walking parent links up or child lists down, and
 * carries changes of activity to the components through the Scene. A node owns its children and
 * components, while its parent link is a bare pointer.
 */
#include "platform/Node.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Scene.h"

namespace yr {

Node::Node(Scene& scene, std::string name, Node* parent)
    : scene_(scene), name_(std::move(name)), parent_(parent) {}

Node::~Node() = default;

// A match deep under an earlier child wins over a direct child further on. Inactive nodes are
// found too; a destroyed one is passed over with all that hangs below it.
Node* Node::FindChild(const std::string& name) const {
    for (auto& child : children_) {
        if (child->IsDestroyed()) continue;
        if (child->name_ == name) return child.get();
        if (Node* deeper = child->FindChild(name)) return deeper;
    }
    return nullptr;
}

bool Node::ActiveInHierarchy() const {
    const uint64_t version = scene_.ActiveVersion();
    if (activeCacheVersion_ != version) {
        // Asking the parent fills its cache as well, so siblings asked later under the same
        // version stop one level up.
        activeCache_ = activeSelf_ && !destroyed_ && (!parent_ || parent_->ActiveInHierarchy());
        activeCacheVersion_ = version;
    }
    return activeCache_;
}

bool Node::TakesInputInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->takesInput) return false;
    return true;
}

bool Node::IsDescendantOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    // Under an inactive parent the effective state stays false either way, so the flag changes and
    // no component is told.
    bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    if (children_.empty()) {
        // Nothing else's activity hangs on a leaf: the cached states of the rest of the scene
        // stay good (pop-offs shown and hidden many times a second would sweep them all).
        activeCache_ = active && parentActive;
        activeCacheVersion_ = scene_.ActiveVersion();
    } else {
        // Comes before the propagation, so a component that asks ActiveInHierarchy from its
        // callback does not get the old answer.
        scene_.ActiveChanged();
    }
    if (parentActive) PropagateActive(active);
}

// Sends OnEnable/OnDisable down the subtree whose effective state just changed.
void Node::PropagateActive(bool becameActive) {
    for (auto& c : components_) {
        if (becameActive)
            scene_.EnableOne(c.get());
        else {
            scene_.DisableOne(c.get());
            scene_.StopRoutinesOf(c.get());
        }
    }
    for (auto& child : children_) {
        // A child switched off by its own flag was inactive before and stays so, and its subtree
        // hears nothing.
        if (child->activeSelf_) child->PropagateActive(becameActive);
    }
}

Vec2 Node::WorldPosition() const {
    if (!parent_) return position;
    // The offset grows with the parent's scale: x = 10 under a parent at 100 with scale 2 gives
    // 120. Rotation plays no part.
    return parent_->WorldPosition() + position * parent_->WorldScale();
}

void Node::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
    if (it == siblings.end()) return;
    // Ownership is taken out first, as erasing the slot while it still held the node would delete
    // it.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    // The index counts the siblings without this node: moving A of A, B, C to 1 gives B, A, C. A
    // larger index means the end.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

Vec2 Node::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale : scale;
}

// Children of a world-space node are in world space too.
Space Node::EffectiveSpace() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n->space == Space::World) return Space::World;
    }
    return Space::Canvas;
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set before Register, so the scene can already reach the node from the component.
    c->node_ = this;
    components_.push_back(std::move(component));
    scene_.Register(c);
    return c;
}

}  // namespace yr
