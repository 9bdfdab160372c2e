#pragma once
#include <SDL.h>

#include <vector>

namespace yr {

// The parts of the output to redraw: rectangles gathered one by one, kept inside the
// output, and merged where that is cheaper than drawing the parts apart (overlapping or
// close), down to a handful at most.
class DirtyRects {
  public:
    static constexpr int kMaxRects = 12;

    DirtyRects(int outputWidth, int outputHeight) : width_(outputWidth), height_(outputHeight) {}
    void Add(const SDL_Rect& r);
    std::vector<SDL_Rect> Merged() const;

  private:
    int width_, height_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace yr
