#include "platform/sdl/DirtyRects.h"

namespace yr {
namespace {

long Area(const SDL_Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

// Drawing one rectangle costs about as much as this many pixels on top of its area.
constexpr long kRectCost = 4096;

}  // namespace

void DirtyRects::Add(const SDL_Rect& r) {
    SDL_Rect output{0, 0, width_, height_}, in;
    if (SDL_IntersectRect(&r, &output, &in)) rects_.push_back(in);
}

std::vector<SDL_Rect> DirtyRects::Merged() const {
    std::vector<SDL_Rect> rects = rects_;
    if (rects.size() > 4 * kMaxRects) {  // a frame where much moves: one box holds it all
        SDL_Rect all = rects[0];
        for (const SDL_Rect& r : rects) SDL_UnionRect(&all, &r, &all);
        return {all};
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                SDL_Rect u;
                SDL_UnionRect(&rects[i], &rects[j], &u);
                bool cheaper = Area(u) <= Area(rects[i]) + Area(rects[j]) + kRectCost;
                if (cheaper || static_cast<int>(rects.size()) > kMaxRects) {
                    rects[i] = u;
                    rects.erase(rects.begin() + static_cast<long>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    return rects;
}

}  // namespace yr
