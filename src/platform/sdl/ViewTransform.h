#pragma once
#include <algorithm>

#include "platform/Vec2.h"

namespace yr {

// Where the 540 × 960 canvas sits in the output: one uniform scale and a letterbox offset,
// in output pixels (which are device pixels on high-DPI screens).
struct ViewTransform {
    static constexpr float kCanvasWidth = 540.0f;
    static constexpr float kCanvasHeight = 960.0f;

    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    static ViewTransform Fit(int outputWidth, int outputHeight) {
        ViewTransform v;
        v.scale = std::min(outputWidth / kCanvasWidth, outputHeight / kCanvasHeight);
        if (v.scale <= 0) v.scale = 1.0f;
        v.offsetX = (outputWidth - kCanvasWidth * v.scale) / 2;
        v.offsetY = (outputHeight - kCanvasHeight * v.scale) / 2;
        return v;
    }
    Vec2 ToOutput(Vec2 canvas) const {
        return {offsetX + canvas.x * scale, offsetY + canvas.y * scale};
    }
    Vec2 ToCanvas(Vec2 output) const {
        return {(output.x - offsetX) / scale, (output.y - offsetY) / scale};
    }
};

}  // namespace yr
