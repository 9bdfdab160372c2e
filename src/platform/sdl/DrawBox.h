#pragma once
#include <SDL.h>

namespace yr {

// Where and how one node is drawn this frame, in output pixels, after its tweens.
struct DrawBox {
    SDL_FRect rect{0, 0, 0, 0};   // on whole pixels
    SDL_FRect exact{0, 0, 0, 0};  // before rounding, which texts are laid out in
    float alpha = 1.0f;           // product of the tweens' opacities
    float angle = 0.0f;           // degrees, clockwise
    float pxScale = 1.0f;         // output pixels per canvas pixel
    bool flipX = false;
    float nodeScaleY = 1.0f;  // the node's own scale with its parents', which texts grow by
    double time = 0.0;        // game seconds, for effects that move on their own
};

}  // namespace yr
