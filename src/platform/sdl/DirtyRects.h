#pragma once
#include <SDL.h>

#include <vector>

namespace yr {

// The parts of the output to redraw: rectangles gathered one by one, kept inside the
// output, and merged where that is cheaper than drawing the parts apart (overlapping or
// close), down to a handful at most.
class DirtyRects {
  public:
    static constexpr int kMaxRects = 40;

    DirtyRects(int outputWidth, int outputHeight) : width_(outputWidth), height_(outputHeight) {}
    void Add(const SDL_Rect& r);
    // Where a thing was and where it is now: one rectangle when their union costs no more than
    // two apart. A moving pop-off's two boxes mostly overlap, and the greedy merge, which
    // compares every pair, then has half as many to compare.
    void AddMove(const SDL_Rect& from, const SDL_Rect& to);
    std::vector<SDL_Rect> Merged() const;

  private:
    int width_, height_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace yr
