#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/sdl/DirtyRects.h"
#include "platform/sdl/SurfaceCompositor.h"

namespace yr {
namespace {

uint64_t Mix(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}
template <class T>
uint64_t MixValue(uint64_t h, const T& v) {
    return Mix(h, &v, sizeof v);
}

bool Touches(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    owner_ = nullptr;
    clipped_ = false;
}

void DrawList::Swap(DrawList& other) noexcept {
    commands_.swap(other.commands_);
    vertices_.swap(other.vertices_);
    indices_.swap(other.indices_);
}

void DrawList::SetClip(const SDL_Rect* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

// Bounds in whole pixels with a pixel to spare for the renderers' rounding; the hash covers
// everything that decides the command's pixels.
void DrawList::Add(Command& c, float x0, float y0, float x1, float y1) {
    SDL_Rect b{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, 0, 0};
    b.w = static_cast<int>(std::ceil(x1)) + 1 - b.x;
    b.h = static_cast<int>(std::ceil(y1)) + 1 - b.y;
    if (!(x1 > x0 && y1 > y0) || b.w <= 0 || b.h <= 0) return;
    c.clipped = clipped_;
    c.clip = clip_;
    if (clipped_ && !SDL_IntersectRect(&b, &clip_, &b)) return;
    c.bounds = b;
    c.owner = owner_;
    uint64_t h = 14695981039346656037ull;
    h = MixValue(h, c.kind);
    h = MixValue(h, c.blend);
    h = MixValue(h, c.colour);
    h = MixValue(h, c.serial);
    if (c.hasSrc) h = MixValue(h, c.src);
    h = MixValue(h, c.dst);
    h = MixValue(h, c.angle);
    h = MixValue(h, c.flipX);
    h = MixValue(h, b);
    if (c.clipped) h = MixValue(h, c.clip);
    if (c.vertexCount) h = Mix(h, &vertices_[c.firstVertex], sizeof(SDL_Vertex) * c.vertexCount);
    if (c.indexCount) h = Mix(h, &indices_[c.firstIndex], sizeof(int) * c.indexCount);
    c.hash = h;
    commands_.push_back(c);
}

void DrawList::Copy(const TextureLru::Entry& texture, const SDL_Rect* src, const SDL_FRect& dst,
                    SDL_Color mod, float angle, bool flipX) {
    if (!texture.texture || dst.w <= 0 || dst.h <= 0) return;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (mod.a == 0 && SDL_GetTextureBlendMode(texture.texture, &mode) == 0 &&
        mode != SDL_BLENDMODE_NONE)
        return;  // a picture faded out draws nothing
    Command c;
    c.kind = Command::Kind::Copy;
    c.texture = texture.texture;
    c.serial = texture.serial;
    c.hasSrc = src != nullptr;
    if (src) c.src = *src;
    c.dst = dst;
    c.colour = mod;
    c.angle = angle;
    c.flipX = flipX;
    const int fromW = src ? src->w : texture.width, fromH = src ? src->h : texture.height;
    // The software renderer truncates the box to whole pixels: a copy of the source's own size
    // at a fractional place is a plain blit, whatever the clip.
    c.resampled = angle != 0.0f || static_cast<int>(dst.w) != fromW ||
                  static_cast<int>(dst.h) != fromH || std::lround(dst.w) != fromW ||
                  std::lround(dst.h) != fromH;
    float x0 = dst.x, y0 = dst.y, x1 = dst.x + dst.w, y1 = dst.y + dst.h;
    if (angle != 0.0f) {  // a turned picture stays inside the circle through its corners
        float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        float r = std::sqrt(dst.w * dst.w + dst.h * dst.h) / 2;
        x0 = cx - r, x1 = cx + r, y0 = cy - r, y1 = cy + r;
    }
    Add(c, x0, y0, x1, y1);
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color colour) {
    if (colour.a == 0 || rect.w <= 0 || rect.h <= 0) return;
    Command c;
    c.kind = Command::Kind::Fill;
    c.blend = colour.a != 255;
    c.colour = colour;
    c.dst = rect;
    Add(c, rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
}

void DrawList::Geometry(const TextureLru::Entry* texture, const SDL_Vertex* vertices,
                        int vertexCount, const int* indices, int indexCount, bool blend,
                        SDL_Color mod) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    Command c;
    c.kind = Command::Kind::Geometry;
    c.blend = blend;
    c.colour = mod;
    if (texture) c.texture = texture->texture, c.serial = texture->serial;
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = vertexCount;
    c.firstIndex = static_cast<int>(indices_.size());
    c.indexCount = indexCount;
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (int i = 0; i < vertexCount; ++i) {
        x0 = std::min(x0, vertices[i].position.x), x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y), y1 = std::max(y1, vertices[i].position.y);
    }
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    size_t before = commands_.size();
    Add(c, x0, y0, x1, y1);
    if (commands_.size() == before) {  // nothing to draw: give the room back
        vertices_.resize(c.firstVertex);
        indices_.resize(c.firstIndex);
    }
}

void DrawList::Play(SDL_Renderer* r, const Command& c) const {
    switch (c.kind) {
        case Command::Kind::Copy:
            SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
            SDL_SetTextureAlphaMod(c.texture, c.colour.a);
            if (c.angle == 0.0f && !c.flipX)  // the plain copy takes the renderers' fast paths
                SDL_RenderCopyF(r, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst);
            else
                SDL_RenderCopyExF(r, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst, c.angle,
                                  nullptr, c.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            break;
        case Command::Kind::Fill:
            SDL_SetRenderDrawBlendMode(r, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
            SDL_RenderFillRectF(r, &c.dst);
            break;
        case Command::Kind::Geometry:
            SDL_SetRenderDrawBlendMode(r, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            if (c.texture) {
                SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
                SDL_SetTextureAlphaMod(c.texture, c.colour.a);
            }
            SDL_RenderGeometry(r, c.texture, &vertices_[c.firstVertex], c.vertexCount,
                               &indices_[c.firstIndex], c.indexCount);
            break;
    }
}

// Whether the command writes every pixel of `area` without reading what is under it. The
// rectangle is the one the software renderer fills: its float box truncated to whole pixels.
bool DrawList::Covers(const Command& c, const SDL_Rect& area) {
    if (c.kind == Command::Kind::Geometry) return false;
    if (c.bounds.x > area.x || c.bounds.y > area.y || c.bounds.x + c.bounds.w < area.x + area.w ||
        c.bounds.y + c.bounds.h < area.y + area.h)
        return false;
    if (c.kind == Command::Kind::Fill) {
        if (c.blend) return false;
    } else {
        if (c.angle != 0.0f || c.flipX || !c.texture) return false;
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        if (SDL_GetTextureBlendMode(c.texture, &mode) != 0 || mode != SDL_BLENDMODE_NONE)
            return false;
        if (c.hasSrc) {  // a source reaching past the texture shrinks what is drawn
            int w = 0, h = 0;
            if (SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h) != 0) return false;
            if (c.src.x < 0 || c.src.y < 0 || c.src.x + c.src.w > w || c.src.y + c.src.h > h)
                return false;
        }
    }
    const auto covered = [](float at, float size, int from, int to) {
        const float low = std::ceil(at);
        const float high = std::min(std::floor(at + size), std::floor(at) + std::floor(size));
        return low <= static_cast<float>(from) && high >= static_cast<float>(to);
    };
    if (!covered(c.dst.x, c.dst.w, area.x, area.x + area.w) ||
        !covered(c.dst.y, c.dst.h, area.y, area.y + area.h))
        return false;
    if (c.clipped)
        return c.clip.x <= area.x && c.clip.y <= area.y && c.clip.x + c.clip.w >= area.x + area.w &&
               c.clip.y + c.clip.h >= area.y + area.h;
    return true;
}

void DrawList::PlayAll(SDL_Renderer* r, SDL_Surface* surface) const {
    SDL_Rect all{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};
    PlayIn(r, all, surface);
    SDL_RenderSetClipRect(r, nullptr);
}

void DrawList::PlayIn(SDL_Renderer* r, const SDL_Rect& area, SDL_Surface* surface) const {
    const SurfaceCompositor direct(surface);
    // What the renderer queued must land before anything is written past it.
    if (direct.Usable()) SDL_RenderFlush(r);
    bool clipOn = false;
    SDL_Rect clipNow{0, 0, 0, 0};
    bool areaIsAll = area.w >= (1 << 21);
    // What an opaque command covering the whole area draws over is never seen: start there
    // (the backdrop under the wall, the wall under a panel).
    size_t first = commands_.size();
    while (first > 0 && !Covers(commands_[first - 1], area)) --first;
    if (first > 0) --first;
    for (size_t i = first; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        if (!Touches(c.bounds, area)) continue;
        SDL_Rect clip = area;
        if (c.clipped && !SDL_IntersectRect(&c.clip, &area, &clip)) continue;
        if (direct.Usable() && direct.Draw(c, clip)) continue;
        bool want = c.clipped || !areaIsAll;
        if (want != clipOn || (want && !SDL_RectEquals(&clip, &clipNow))) {
            SDL_RenderSetClipRect(r, want ? &clip : nullptr);
            clipOn = want;
            clipNow = clip;
        }
        Play(r, c);
        if (direct.Usable()) SDL_RenderFlush(r);
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

std::vector<SDL_Rect> DrawList::Changes(const DrawList& before, const DrawList& after,
                                        int outputWidth, int outputHeight) {
    struct Run {
        const void* owner;
        uint64_t hash;
        SDL_Rect bounds;
        bool matched;
    };
    auto runsOf = [](const DrawList& list) {
        std::vector<Run> runs;
        for (const Command& c : list.commands_) {
            if (runs.empty() || runs.back().owner != c.owner) {
                runs.push_back({c.owner, 14695981039346656037ull, c.bounds, false});
            } else {
                SDL_UnionRect(&runs.back().bounds, &c.bounds, &runs.back().bounds);
            }
            runs.back().hash = MixValue(runs.back().hash, c.hash);
        }
        return runs;
    };
    std::vector<Run> old = runsOf(before), now = runsOf(after);
    std::unordered_map<const void*, size_t> where;
    where.reserve(old.size() * 2);
    for (size_t i = 0; i < old.size(); ++i) where[old[i].owner] = i;
    DirtyRects dirty(outputWidth, outputHeight);
    // A run drawn in the same way and in the same order as before leaves its pixels as they
    // were; one that moved before another it used to follow is redrawn, with what overlaps it.
    long latest = -1;
    for (const Run& run : now) {
        auto it = where.find(run.owner);
        if (it == where.end() || old[it->second].matched) {
            dirty.Add(run.bounds);
            continue;
        }
        Run& was = old[it->second];
        was.matched = true;
        long index = static_cast<long>(it->second);
        if (was.hash != run.hash || index < latest) dirty.AddMove(was.bounds, run.bounds);
        latest = std::max(latest, index);
    }
    for (const Run& run : old)
        if (!run.matched) dirty.Add(run.bounds);
    return WholePictures(dirty.Merged(), after, outputWidth, outputHeight);
}

// A scaled or turned picture copied through a clip is sampled from a rounded part of its
// source, so its pixels inside the clip can differ by a shade from the whole picture's: a
// changed rectangle that cuts through such a picture grows to take all of it.
std::vector<SDL_Rect> DrawList::WholePictures(std::vector<SDL_Rect> rects, const DrawList& list,
                                              int outputWidth, int outputHeight) {
    for (int pass = 0; pass < 4; ++pass) {
        bool grew = false;
        DirtyRects dirty(outputWidth, outputHeight);
        for (SDL_Rect rect : rects) {
            for (const Command& c : list.commands_) {
                if (c.kind != Command::Kind::Copy || !c.resampled) continue;
                SDL_Rect overlap;
                if (!SDL_IntersectRect(&rect, &c.bounds, &overlap)) continue;
                if (SDL_RectEquals(&overlap, &c.bounds)) continue;
                SDL_UnionRect(&rect, &c.bounds, &rect);
                grew = true;
            }
            dirty.Add(rect);
        }
        rects = dirty.Merged();
        if (!grew) break;
    }
    return rects;
}

}  // namespace yr
