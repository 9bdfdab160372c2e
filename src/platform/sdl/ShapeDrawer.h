#pragma once
#include <SDL.h>

#include <vector>

#include "platform/sdl/DrawList.h"

namespace yr {

// Draws filled and outlined rounded rectangles, discs and pie fills as geometry into the
// frame's draw list, in output pixels.
class ShapeDrawer {
  public:
    explicit ShapeDrawer(DrawList& list) : list_(list) {}

    void FillRounded(const SDL_FRect& r, float radius, SDL_Color c);
    // A band of `width` pixels just inside the rectangle's edge.
    void StrokeRounded(const SDL_FRect& r, float radius, float width, SDL_Color c);
    void FillCircle(float cx, float cy, float radius, SDL_Color c);
    // The part of the texture swept clockwise from the top by `amount` (0 … 1).
    void RadialTexture(const TextureLru::Entry& texture, const SDL_FRect& r, float amount,
                       SDL_Color tint);

  private:
    // steps: points per corner arc; 0 picks them from the radius. A stroke passes the same
    // count for both edges so that they pair point for point.
    void Outline(const SDL_FRect& r, float radius, std::vector<SDL_FPoint>& out,
                 int steps = 0) const;
    static int CornerSteps(float radius);
    DrawList& list_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
};

}  // namespace yr
