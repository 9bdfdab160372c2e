#pragma once
#include <functional>

#include "platform/PointerHandlers.h"

namespace yr {

class Scene;

// Turns raw presses, moves and releases into taps and drags on the topmost node under the
// pointer. The window and the tests feed it the same way.
class PointerInput {
public:
    static constexpr float kDragThreshold = 8.0f;  // canvas pixels

    explicit PointerInput(Scene& scene) : scene_(scene) {}

    void Press(Vec2 canvas);
    void Move(Vec2 canvas);
    void Release(Vec2 canvas);
    void Cancel();
    // The scene frees this node now: forget it.
    void Forget(const Node* node);

    // Topmost active raycast target under the point (an open screen blocks what lies below).
    Node* NodeAt(Vec2 canvas) const;
    bool IsDragging() const { return dragging_; }
    bool IsPressed() const { return pressed_; }
    Vec2 Position() const { return last_; }
    Node* DragSource() const { return dragging_ ? pressTarget_ : nullptr; }

private:
    PointerEvent MakeEvent(Vec2 canvas, Node* target) const;
    template <class H>
    H* HandlerOf(Node* node) const;

    Scene& scene_;
    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 pressAt_;
    Vec2 last_;
    Node* pressTarget_ = nullptr;
};

}  // namespace yr
