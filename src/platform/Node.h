#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Vec2.h"

namespace yr {

class Component;
class Scene;

// Where a node's position is measured: canvas pixels (UI) or world units (the board).
enum class Space { Canvas, World };

// An object of the scene: a name, an active flag, a place in the tree, a transform and the
// components that give it behaviour. `size` is the node's extent for hit tests and drawing.
class Node {
public:
    Node(Scene& scene, std::string name, Node* parent);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& GetScene() const { return scene_; }
    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    Node* FindChild(const std::string& name) const;  // depth-first, this node excluded
    // Moves this child to a place among its siblings: equal z draw in sibling order.
    void SetSiblingIndex(size_t index);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }

    // Transform, relative to the parent.
    Vec2 position;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;  // degrees
    float z = 0.0f;         // drawing order among siblings, higher on top
    Vec2 size;              // extent, in the node's space
    Space space = Space::Canvas;
    bool raycastTarget = false;  // takes pointer events
    bool persistent = false;     // survives a scene reload
    // False while a screen closes: neither it nor its children take pointer events, so a
    // press right after closing reaches what lies under it.
    bool takesInput = true;

    Vec2 WorldPosition() const;
    Vec2 WorldScale() const;
    Space EffectiveSpace() const;
    bool TakesInputInHierarchy() const;
    bool IsDescendantOf(const Node* ancestor) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Scene;
    Component* Attach(std::unique_ptr<Component> component);
    void PropagateActive(bool becameActive);

    Scene& scene_;
    std::string name_;
    Node* parent_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    // ActiveInHierarchy is asked for every component every frame: remember the answer until
    // anything in the scene is shown, hidden or destroyed.
    mutable uint64_t activeCacheVersion_ = 0;
    mutable bool activeCache_ = false;
};

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Node::GetComponent() const {
    for (auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* Node::GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_) {
        if (auto* t = child->GetComponentInChildren<T>()) return t;
    }
    return nullptr;
}

}  // namespace yr
