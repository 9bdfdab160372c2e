/*
 * Tests the pointer against the scene's draw order and turns Press, Move and Release into handler
 * calls. The node under the press receives the whole gesture, even when the pointer has left it;
 * the node under the release is passed along in the event and decides whether a tap happened. A
 * press that has become a drag does not end in a tap.
 */
#include "platform/PointerInput.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/Scene.h"

namespace yr {
namespace {

struct CanvasRect {
    Vec2 min, max;
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

// The position is the middle of the rectangle: a node 100 wide at x = 200 covers 150 to 250. World
// nodes are brought to canvas pixels, or taken one to one when there is no camera.
CanvasRect RectOf(const Node& n, const Camera* camera) {
    Vec2 half = n.size * n.WorldScale() * 0.5f;
    Vec2 center = n.WorldPosition();
    if (n.EffectiveSpace() == Space::World) {
        float ppu = camera ? camera->pixelsPerUnit : 1.0f;
        center = camera ? camera->WorldToCanvas(center) : center;
        half = half * ppu;
    }
    return {center - half, center + half};
}

}  // namespace

Node* PointerInput::NodeAt(Vec2 canvas) const {
    Camera* camera = scene_.MainCamera();
    auto order = scene_.DrawOrder();
    // What is drawn last lies on top, so the search runs backwards. A node that takes no input is
    // passed over and the one beneath it can be hit.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Node* n = *it;
        if (n->raycastTarget && RectOf(*n, camera).Contains(canvas) && n->TakesInputInHierarchy())
            return n;
    }
    return nullptr;
}

PointerEvent PointerInput::MakeEvent(Vec2 canvas, Node* target) const {
    Camera* camera = scene_.MainCamera();
    PointerEvent e;
    e.canvasPosition = canvas;
    e.worldPosition = camera ? camera->CanvasToWorld(canvas) : canvas;
    e.target = target;
    return e;
}

template <class H>
H* PointerInput::HandlerOf(Node* node) const {
    // Asked anew before each call, since an earlier handler of the same gesture may have hidden or
    // destroyed the node.
    if (!node || node->IsDestroyed() || !node->ActiveInHierarchy()) return nullptr;
    for (auto& c : node->Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c.get())) return h;
    }
    return nullptr;
}

void PointerInput::Press(Vec2 canvas) {
    scene_.NoteInput();
    pressed_ = true;
    dragging_ = false;
    pressAt_ = last_ = canvas;
    pressTarget_ = NodeAt(canvas);
    if (auto* h = HandlerOf<IPointerDownHandler>(pressTarget_))
        h->OnPointerDown(MakeEvent(canvas, pressTarget_));
}

void PointerInput::Move(Vec2 canvas) {
    if (canvas.x != last_.x || canvas.y != last_.y) scene_.NoteInput();
    last_ = canvas;
    if (!pressed_) return;
    // Measured from the press point, not the last move, so slow drags add up: (5, 6) is about 7.8
    // and still a press, (6, 6) is about 8.5 and a drag. The move that starts a drag sends
    // OnBeginDrag and then OnDrag.
    if (!dragging_ && (canvas - pressAt_).Length() >= kDragThreshold) {
        dragging_ = true;
        if (auto* h = HandlerOf<IDragHandler>(pressTarget_))
            h->OnBeginDrag(MakeEvent(canvas, pressTarget_));
    }
    if (dragging_) {
        if (auto* h = HandlerOf<IDragHandler>(pressTarget_))
            h->OnDrag(MakeEvent(canvas, pressTarget_));
    }
}

void PointerInput::Release(Vec2 canvas) {
    if (!pressed_) return;
    // A release far from the last move must count as travel first: let go 20 pixels away with no
    // move between, it gives begin, drag, up and end instead of a tap.
    Move(canvas);
    pressed_ = false;
    Node* under = NodeAt(canvas);
    if (auto* h = HandlerOf<IPointerUpHandler>(pressTarget_))
        h->OnPointerUp(MakeEvent(canvas, under));
    if (dragging_) {
        dragging_ = false;
        if (auto* h = HandlerOf<IDragHandler>(pressTarget_)) h->OnEndDrag(MakeEvent(canvas, under));
    } else if (under == pressTarget_) {
        if (auto* h = HandlerOf<ITapHandler>(under)) h->OnTap(MakeEvent(canvas, under));
    }
    pressTarget_ = nullptr;
}

void PointerInput::Cancel() {
    // The null target tells the handler that nothing was dropped on. OnPointerUp and OnTap are not
    // sent.
    if (dragging_) {
        if (auto* h = HandlerOf<IDragHandler>(pressTarget_))
            h->OnEndDrag(MakeEvent(last_, nullptr));
    }
    pressed_ = dragging_ = false;
    pressTarget_ = nullptr;
}

void PointerInput::Forget(const Node* node) {
    // Drops the gesture without calling a handler, as the node is on its way out.
    if (node == pressTarget_) {
        pressed_ = dragging_ = false;
        pressTarget_ = nullptr;
    }
}

}  // namespace yr
