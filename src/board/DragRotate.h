#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/PointerHandlers.h"

namespace yr {

class Node;

// The drag-to-spin control of the item library: a horizontal swipe turns the shown item about
// its vertical axis, and after release it keeps turning and slows to a stop.
//
// The spin is kept here as `spinDegrees` (0 = the picture seen from behind, `defaultRotation`
// -180 = facing the player). A flat picture turned about its vertical axis looks the same as
// one squeezed sideways, so the spin is shown on the target node as its horizontal scale:
// `restScale.x * -cos(spinDegrees)` (negative = the mirrored back). The node's in-plane
// `rotation` is never touched.
class DragRotate : public Component, public IDragHandler, public IPointerDownHandler {
  public:
    bool dragging = true;
    float inertia = 0.0f;  // degrees per frame, before `sensitivity`
    Node* target = nullptr;
    float sensitivity = 1.0f;
    float drag = 1.0f;
    float defaultRotation = -180.0f;  // degrees about the vertical axis

    // Below this many degrees per frame the turn counts as stopped.
    static constexpr float kStopBelow = 0.01f;

    void Awake() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

    // Back to facing the player, not turning.
    void ResetRotation();

    float SpinDegrees() const { return spinDegrees_; }
    // Turns the target about its vertical axis (positive: anticlockwise seen from above).
    void Turn(float degrees);

  private:
    void ApplyToTarget();

    float spinDegrees_ = -180.0f;
    float restScaleX_ = 1.0f;
    bool restScaleKnown_ = false;
    float lastX_ = 0.0f;
    float lastDeltaX_ = 0.0f;
    int64_t lastDragFrame_ = -1;
};

}  // namespace yr
