#pragma once
#include "platform/Component.h"
#include "platform/Vec2.h"

namespace yr {

// Maps world units of the board to pixels of the 540 × 960 portrait canvas.
class Camera : public Component {
public:
    static constexpr float kCanvasWidth = 540.0f;
    static constexpr float kCanvasHeight = 960.0f;

    float pixelsPerUnit = 100.0f;
    Vec2 canvasOrigin{kCanvasWidth / 2, kCanvasHeight / 2};  // where world (0, 0) lands

    Vec2 WorldToCanvas(Vec2 world) const {
        return {canvasOrigin.x + world.x * pixelsPerUnit, canvasOrigin.y - world.y * pixelsPerUnit};
    }
    Vec2 CanvasToWorld(Vec2 canvas) const {
        return {(canvas.x - canvasOrigin.x) / pixelsPerUnit,
                (canvasOrigin.y - canvas.y) / pixelsPerUnit};
    }
};

}  // namespace yr
