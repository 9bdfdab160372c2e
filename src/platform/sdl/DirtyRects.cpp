#include "platform/sdl/DirtyRects.h"

namespace yr {
namespace {

long Area(const SDL_Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

// Drawing one rectangle costs about as much as this many pixels on top of its area.
constexpr long kRectCost = 1024;

}  // namespace

void DirtyRects::Add(const SDL_Rect& r) {
    SDL_Rect output{0, 0, width_, height_}, in;
    if (SDL_IntersectRect(&r, &output, &in)) rects_.push_back(in);
}

void DirtyRects::AddMove(const SDL_Rect& from, const SDL_Rect& to) {
    SDL_Rect u;
    SDL_UnionRect(&from, &to, &u);
    if (Area(u) - Area(from) - Area(to) <= kRectCost) {
        Add(u);
    } else {
        Add(from);
        Add(to);
    }
}

// Greedy: keep merging the pair whose union adds the least area, while that is cheaper than
// drawing them apart or while there are too many rectangles.
std::vector<SDL_Rect> DirtyRects::Merged() const {
    std::vector<SDL_Rect> rects = rects_;
    if (rects.size() > 8 * kMaxRects) {  // a frame where much moves: one box holds it all
        SDL_Rect all = rects[0];
        for (const SDL_Rect& r : rects) SDL_UnionRect(&all, &r, &all);
        return {all};
    }
    while (rects.size() > 1) {
        long best = 0;
        bool found = false;
        size_t bi = 0, bj = 0;
        SDL_Rect bestUnion{0, 0, 0, 0};
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                SDL_Rect u;
                SDL_UnionRect(&rects[i], &rects[j], &u);
                long extra = Area(u) - Area(rects[i]) - Area(rects[j]);
                if (!found || extra < best)
                    found = true, best = extra, bi = i, bj = j, bestUnion = u;
            }
        if (best > kRectCost && static_cast<int>(rects.size()) <= kMaxRects) break;
        rects[bi] = bestUnion;
        rects.erase(rects.begin() + static_cast<long>(bj));
    }
    return rects;
}

}  // namespace yr
