#pragma once
#include <algorithm>
#include <cmath>

#include "platform/Vec2.h"

namespace yr {

// Where the 540 × 960 canvas sits in the output: one uniform scale and an offset, in output
// pixels (which are device pixels on high-DPI screens). The canvas starts on a whole pixel, so
// that what stands still lands on whole pixels at any scale. A taller output is letterboxed;
// a wider one is filled at the sides by the canvas-wide backdrops (the wall, the bars).
struct ViewTransform {
    static constexpr float kCanvasWidth = 540.0f;
    static constexpr float kCanvasHeight = 960.0f;

    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int outputWidth = static_cast<int>(kCanvasWidth);
    int outputHeight = static_cast<int>(kCanvasHeight);

    static ViewTransform Fit(int outputWidth, int outputHeight) {
        ViewTransform v;
        v.outputWidth = std::max(outputWidth, 1);
        v.outputHeight = std::max(outputHeight, 1);
        v.scale = std::min(outputWidth / kCanvasWidth, outputHeight / kCanvasHeight);
        if (v.scale <= 0) v.scale = 1.0f;
        v.offsetX = std::max(0.0f, std::floor((outputWidth - kCanvasWidth * v.scale) / 2));
        v.offsetY = std::max(0.0f, std::floor((outputHeight - kCanvasHeight * v.scale) / 2));
        return v;
    }
    // The canvas in output pixels, whole.
    float CanvasPixelWidth() const { return std::round(kCanvasWidth * scale); }
    float CanvasPixelHeight() const { return std::round(kCanvasHeight * scale); }
    // Room left and right of the canvas, which the backdrops reach into.
    bool Wider() const { return offsetX >= 1.0f; }
    Vec2 ToOutput(Vec2 canvas) const {
        return {offsetX + canvas.x * scale, offsetY + canvas.y * scale};
    }
    Vec2 ToCanvas(Vec2 output) const {
        return {(output.x - offsetX) / scale, (output.y - offsetY) / scale};
    }
};

}  // namespace yr
