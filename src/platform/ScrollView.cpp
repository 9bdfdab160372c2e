#include "platform/ScrollView.h"

#include <algorithm>

#include "platform/Node.h"

namespace yr {

void ScrollView::ScrollTo(float pixels) {
    float viewport = GetNode() ? GetNode()->size.y : 0.0f;
    float maxOffset = std::max(0.0f, contentHeight - viewport);
    float clamped = std::clamp(pixels, 0.0f, maxOffset);
    // Scrolling down brings lower content up: the content moves up the canvas.
    if (content) content->position.y -= clamped - offset;
    offset = clamped;
}

void ScrollView::OnDrag(const PointerEvent& e) {
    ScrollTo(offset + (lastY_ - e.canvasPosition.y));
    lastY_ = e.canvasPosition.y;
}

}  // namespace yr
