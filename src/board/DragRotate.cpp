#include "board/DragRotate.h"

#include <cmath>
#include <numbers>

#include "platform/Motion.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/Vec2.h"

namespace yr {

void DragRotate::Awake() {
    if (target && !restScaleKnown_) {
        restScaleX_ = std::fabs(target->scale.x);
        restScaleKnown_ = true;
    }
    ResetRotation();
}

// The drag is only recognised some pixels after the press: measure from the press, so that
// those first pixels turn the item too.
void DragRotate::OnPointerDown(const PointerEvent& e) {
    lastX_ = e.canvasPosition.x;
}

void DragRotate::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    lastDeltaX_ = 0.0f;
    lastDragFrame_ = Time::FrameCount();
}

void DragRotate::OnDrag(const PointerEvent& e) {
    float dx = e.canvasPosition.x - lastX_;
    lastX_ = e.canvasPosition.x;
    if (dx == 0.0f) return;
    lastDeltaX_ = dx;
    lastDragFrame_ = Time::FrameCount();
    Turn(-dx * sensitivity);
}

void DragRotate::OnEndDrag(const PointerEvent& e) {
    OnDrag(e);
    dragging = false;
    // A finger that stopped before lifting leaves the item still: only a movement of this
    // frame or the one before counts as the last one.
    bool movedJustNow = Time::FrameCount() - lastDragFrame_ <= 1;
    // With less motion the item stops where the finger left it.
    inertia = movedJustNow && !Motion::Reduced() ? -lastDeltaX_ : 0.0f;
}

void DragRotate::Update() {
    if (dragging || inertia == 0.0f) return;
    Turn(inertia * sensitivity);
    inertia = Lerp(inertia, 0.0f, Time::DeltaTime() * drag);
    if (std::fabs(inertia) < kStopBelow) inertia = 0.0f;
}

void DragRotate::ResetRotation() {
    spinDegrees_ = defaultRotation;
    inertia = 0.0f;
    ApplyToTarget();
}

void DragRotate::Turn(float degrees) {
    spinDegrees_ = std::fmod(spinDegrees_ + degrees, 360.0f);
    ApplyToTarget();
}

void DragRotate::ApplyToTarget() {
    if (!target) return;
    if (!restScaleKnown_) {
        restScaleX_ = std::fabs(target->scale.x);
        restScaleKnown_ = true;
    }
    float radians = spinDegrees_ * std::numbers::pi_v<float> / 180.0f;
    target->scale.x = restScaleX_ * -std::cos(radians);
}

}  // namespace yr
