#pragma once
#include "platform/Vec2.h"

namespace yr {

class Node;

// Where the pointer is, in canvas pixels and in world units, and what it hit.
struct PointerEvent {
    Vec2 canvasPosition;
    Vec2 worldPosition;
    Node* target = nullptr;  // the node that takes the event
};

// Interfaces a component implements to take pointer events on its node.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};
class ITapHandler {
public:
    virtual ~ITapHandler() = default;
    virtual void OnTap(const PointerEvent& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
    virtual void OnDrag(const PointerEvent& e) = 0;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
};

}  // namespace yr
