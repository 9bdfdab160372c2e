#pragma once
#include "platform/Component.h"
#include "platform/PointerHandlers.h"

namespace yr {

// A viewport whose content node scrolls vertically by dragging.
class ScrollView : public Component, public IDragHandler {
public:
    Node* content = nullptr;
    float contentHeight = 0.0f;
    float offset = 0.0f;  // pixels scrolled down

    void ScrollTo(float pixels);
    void OnBeginDrag(const PointerEvent& e) override { lastY_ = e.canvasPosition.y; }
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent&) override {}

private:
    float lastY_ = 0.0f;
};

}  // namespace yr
