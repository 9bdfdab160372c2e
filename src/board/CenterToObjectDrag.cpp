#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "platform/Node.h"
#include "platform/Outline.h"
#include "platform/Scene.h"

namespace yr {
namespace {

// Draw order of a slot while its item is dragged: above its neighbours.
constexpr float kDraggedZ = 1.0f;

}  // namespace

void CenterToObject::OnEnable() {
    Wake();
    dragToken_ = OnDragIndex.Subscribe([this](int index) { HighlightSelectedIndex(index); });
    endDragToken_ = OnEndDragIndex.Subscribe([this](int index) { Unhighlight(index); });
}

void CenterToObject::OnDisable() {
    PauseIncome();
    OnDragIndex.Unsubscribe(dragToken_);
    OnEndDragIndex.Unsubscribe(endDragToken_);
    dragToken_ = endDragToken_ = 0;
}

void CenterToObject::Highlight(bool active) {
    if (tileState == TileState::Display) return;
    if (highlightBack) highlightBack->SetActive(active);
    if (highlightOutline) highlightOutline->visible = active;
}

void CenterToObject::HighlightSelectedIndex(int index) {
    if (index == itemIndex && tileState == TileState::Active) Highlight(true);
}

void CenterToObject::Unhighlight(int /*index*/) {
    Highlight(false);
}

CenterToObject* CenterToObject::SlotUnder(Vec2 canvasPosition) const {
    Node* node = GetNode()->GetScene().Pointer().NodeAt(canvasPosition);
    CenterToObject* slot = node ? node->GetComponent<CenterToObject>() : nullptr;
    return slot == this ? nullptr : slot;
}

void CenterToObject::OnBeginDrag(const PointerEvent& /*e*/) {
    if (tileState != TileState::Active) return;
    dragging = true;
    Wake();
    GetNode()->z = kDraggedZ;
    OnDragIndex.Raise(itemIndex);
}

void CenterToObject::OnDrag(const PointerEvent& e) {
    if (tileState != TileState::Active || !dragging) return;
    if (mainObj) {
        Vec2 scale = GetNode()->WorldScale();
        Vec2 offset = e.worldPosition - WorldPosition();
        mainObj->position = {scale.x != 0.0f ? offset.x / scale.x : 0.0f,
                             scale.y != 0.0f ? offset.y / scale.y : 0.0f};
    }
    lastFrame = SlotUnder(e.canvasPosition);
}

void CenterToObject::OnEndDrag(const PointerEvent& e) {
    // The drop target is the slot under the pointer at release; a cancelled gesture has none.
    CenterToObject* target = e.target ? e.target->GetComponent<CenterToObject>() : nullptr;
    EndDrag(target == this ? nullptr : target);
}

void CenterToObject::EndDrag(CenterToObject* target) {
    // A drag whose slot changed state meanwhile (a smithy switch emptied it) still ends: the
    // glows go out and the slot can be dragged again, but nothing is dropped.
    if (!dragging) return;
    dragging = false;
    Wake();
    GetNode()->z = 0.0f;
    OnEndDragIndex.Raise(itemIndex);
    lastFrame = nullptr;
    if (tileState != TileState::Active || !target) return;
    if (target->State() == TileState::Merging) return;
    board_.Merge(this, target);
}

void CenterToObject::OnTap(const PointerEvent& /*e*/) {
    board_.SelectSlot(slotIndex);
}

}  // namespace yr
