#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/sdl/Digest.h"
#include "platform/sdl/DirtyRects.h"
#include "platform/sdl/IndexedPicture.h"
#include "platform/sdl/SurfaceCompositor.h"
#include "platform/sdl/TextureCache.h"

namespace yr {
namespace {

void AddRect(Digest& d, const SDL_FRect& r) {
    d.Add(r.x).Add(r.y).Add(r.w).Add(r.h);
}

bool Touches(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

}  // namespace

void DrawList::Clear() {
    commands_.clear();
    runs_.clear();
    runsKnown_ = false;
    vertices_.clear();
    indices_.clear();
    owner_ = nullptr;
    clipped_ = false;
}

void DrawList::Swap(DrawList& other) noexcept {
    commands_.swap(other.commands_);
    runs_.swap(other.runs_);
    std::swap(runsKnown_, other.runsKnown_);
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
    Digest d;
    d.Add(c.kind).Add(c.blend).Add(c.colour).Add(c.serial).Add(c.angle).Add(c.flipX).Add(b);
    if (c.hasSrc) d.Add(c.src);
    AddRect(d, c.dst);
    if (c.clipped) d.Add(c.clip);
    // Vertices are floats and colours without padding: their bytes are what is drawn.
    if (c.vertexCount) d.AddBytes(&vertices_[c.firstVertex], sizeof(SDL_Vertex) * c.vertexCount);
    if (c.indexCount) d.AddBytes(&indices_[c.firstIndex], sizeof(int) * c.indexCount);
    c.hash = d.Value();
    commands_.push_back(c);
}

void DrawList::KeepFrom(size_t first, Fragment& out) const {
    out.commands.assign(commands_.begin() + static_cast<long>(first), commands_.end());
    out.vertices.clear();
    out.indices.clear();
    for (Command& c : out.commands) {
        if (!c.vertexCount) continue;
        const auto v = vertices_.begin() + c.firstVertex;
        const auto i = indices_.begin() + c.firstIndex;
        c.firstVertex = static_cast<int>(out.vertices.size());
        c.firstIndex = static_cast<int>(out.indices.size());
        out.vertices.insert(out.vertices.end(), v, v + c.vertexCount);
        out.indices.insert(out.indices.end(), i, i + c.indexCount);
    }
}

void DrawList::Append(const Fragment& fragment) {
    const int vertexBase = static_cast<int>(vertices_.size());
    const int indexBase = static_cast<int>(indices_.size());
    vertices_.insert(vertices_.end(), fragment.vertices.begin(), fragment.vertices.end());
    indices_.insert(indices_.end(), fragment.indices.begin(), fragment.indices.end());
    for (const Command& kept : fragment.commands) {
        Command& c = commands_.emplace_back(kept);
        c.firstVertex += vertexBase;
        c.firstIndex += indexBase;
        if (c.entry) TextureLru::Touch(*c.entry);
    }
}

void DrawList::Copy(const TextureLru::Entry& texture, const SDL_Rect* src, const SDL_FRect& dst,
                    SDL_Color mod, float angle, bool flipX) {
    if (!texture.Drawable() || dst.w <= 0 || dst.h <= 0) return;
    SDL_BlendMode mode = texture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (mod.a == 0 && (!texture.texture || SDL_GetTextureBlendMode(texture.texture, &mode) == 0) &&
        mode != SDL_BLENDMODE_NONE)
        return;  // a picture faded out draws nothing
    Command c;
    c.kind = Command::Kind::Copy;
    c.texture = texture.texture;
    c.entry = &texture;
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
    if (!c.resampled && !flipX && texture.inkW >= 0) {
        // Copied as it is: only where its picture is not clear can it change a pixel.
        const SDL_Rect from = src ? *src : SDL_Rect{0, 0, texture.width, texture.height};
        const SDL_Rect ink{texture.inkX, texture.inkY, texture.inkW, texture.inkH};
        SDL_Rect seen;
        if (!SDL_IntersectRect(&ink, &from, &seen)) return;  // nothing of it shows
        x0 = dst.x + static_cast<float>(seen.x - from.x);
        y0 = dst.y + static_cast<float>(seen.y - from.y);
        x1 = x0 + static_cast<float>(seen.w), y1 = y0 + static_cast<float>(seen.h);
    }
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
    if (texture) c.texture = texture->texture, c.serial = texture->serial, c.entry = texture;
    if (texture && !texture->Drawable()) return;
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

// A picture kept indexed is given to the renderer as a texture made for the one command.
SDL_Texture* DrawList::TextureOf(SDL_Renderer* r, const Command& c) {
    if (c.texture || !c.entry || !c.entry->indexed) return c.texture;
    const IndexedPicture& picture = *c.entry->indexed;
    SDL_Texture* t = TextureCache::CreateArgb(r, picture.Width(), picture.Height());
    void* pixels = nullptr;
    int pitch = 0;
    if (!t || SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
        std::vector<uint8_t> unpacked(static_cast<size_t>(picture.Width()) * picture.Height() * 4);
        picture.Unpack(unpacked.data(), picture.Width() * 4);
        if (t) SDL_UpdateTexture(t, nullptr, unpacked.data(), picture.Width() * 4);
    } else {
        picture.Unpack(static_cast<uint8_t*>(pixels), pitch);
        SDL_UnlockTexture(t);
    }
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return t;
}

void DrawList::Play(SDL_Renderer* r, const Command& c) const {
    SDL_Texture* const texture = TextureOf(r, c);
    switch (c.kind) {
        case Command::Kind::Copy:
            SDL_SetTextureColorMod(texture, c.colour.r, c.colour.g, c.colour.b);
            SDL_SetTextureAlphaMod(texture, c.colour.a);
            if (c.angle == 0.0f && !c.flipX)  // the plain copy takes the renderers' fast paths
                SDL_RenderCopyF(r, texture, c.hasSrc ? &c.src : nullptr, &c.dst);
            else
                SDL_RenderCopyExF(r, texture, c.hasSrc ? &c.src : nullptr, &c.dst, c.angle, nullptr,
                                  c.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            break;
        case Command::Kind::Fill:
            SDL_SetRenderDrawBlendMode(r, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
            SDL_RenderFillRectF(r, &c.dst);
            break;
        case Command::Kind::Geometry:
            SDL_SetRenderDrawBlendMode(r, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            if (texture) {
                SDL_SetTextureColorMod(texture, c.colour.r, c.colour.g, c.colour.b);
                SDL_SetTextureAlphaMod(texture, c.colour.a);
            }
            SDL_RenderGeometry(r, texture, &vertices_[c.firstVertex], c.vertexCount,
                               &indices_[c.firstIndex], c.indexCount);
            break;
    }
    if (texture != c.texture) SDL_DestroyTexture(texture);  // played before it goes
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
        if (c.angle != 0.0f || c.flipX || !(c.texture || (c.entry && c.entry->indexed)))
            return false;
        const bool known = c.entry && (c.entry->pixels || c.entry->indexed);
        SDL_BlendMode mode = known && c.entry->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (!known && SDL_GetTextureBlendMode(c.texture, &mode) != 0) return false;
        if (mode != SDL_BLENDMODE_NONE && !(known && SolidUnder(c, area))) return false;
        if (c.hasSrc) {  // a source reaching past the texture shrinks what is drawn
            int w = known ? c.entry->width : 0, h = known ? c.entry->height : 0;
            if (!known && SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h) != 0) return false;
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

// Whether a blended copy's picture is solid wherever it lands in `area`, with a pixel to spare
// on each side for where a renderer puts a fractional place. Only a copy at the picture's own
// size, unfaded, is looked at: its pixels are the picture's.
bool DrawList::SolidUnder(const Command& c, const SDL_Rect& area) {
    const TextureLru::Entry& e = *c.entry;
    if (c.resampled || c.colour.a != 255 || e.solidRuns.size() != static_cast<size_t>(e.height))
        return false;
    const SDL_Rect src = c.hasSrc ? c.src : SDL_Rect{0, 0, e.width, e.height};
    if (src.x < 0 || src.y < 0 || src.x + src.w > e.width || src.y + src.h > e.height) return false;
    const int left = static_cast<int>(std::floor(c.dst.x));
    const int top = static_cast<int>(std::floor(c.dst.y));
    const int x0 = src.x + area.x - left - 1, x1 = src.x + area.x + area.w - left + 1;
    const int y0 = src.y + area.y - top - 1, y1 = src.y + area.y + area.h - top + 1;
    if (x0 < src.x || y0 < src.y || x1 > src.x + src.w || y1 > src.y + src.h) return false;
    for (int y = y0; y < y1; ++y) {
        const uint32_t run = e.solidRuns[static_cast<size_t>(y)];
        if (static_cast<int>(run >> 16) > x0 || static_cast<int>(run & 0xFFFF) < x1) return false;
    }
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
    // What an opaque command covering the whole area draws over is never seen: start at the
    // last such (the backdrop under the wall, the wall under a panel).
    touching_.clear();
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        if (!Touches(c.bounds, area)) continue;
        if (Covers(c, area)) touching_.clear();
        touching_.push_back(i);
    }
    for (size_t i : touching_) {
        const Command& c = commands_[i];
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

const std::vector<DrawList::Run>& DrawList::Runs() const {
    if (runsKnown_) return runs_;
    runs_.clear();
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        if (runs_.empty() || runs_.back().owner != c.owner) {
            runs_.push_back({c.owner, 0, c.bounds, i, 0});
        } else {
            SDL_UnionRect(&runs_.back().bounds, &c.bounds, &runs_.back().bounds);
        }
        ++runs_.back().count;
        runs_.back().hash = Digest().Add(runs_.back().hash).Add(c.hash).Value();
    }
    runsKnown_ = true;
    return runs_;
}

bool DrawList::Hidden(const SDL_Rect& part, long now, long was, const DrawList& after,
                      const std::vector<Match>& matches) {
    const std::vector<Run>& runs = after.Runs();
    for (size_t k = static_cast<size_t>(now + 1); k < runs.size(); ++k) {
        const Match& m = matches[k];
        if (!m.same || m.old <= was) continue;
        const Run& run = runs[k];
        if (!Contains(run.bounds, part)) continue;
        for (size_t i = run.first; i < run.first + run.count; ++i)
            if (Covers(after.commands_[i], part)) return true;
    }
    return false;
}

std::vector<SDL_Rect> DrawList::Changes(const DrawList& before, const DrawList& after,
                                        int outputWidth, int outputHeight) {
    const std::vector<Run>& old = before.Runs();
    const std::vector<Run>& now = after.Runs();
    std::vector<bool> matched(old.size(), false);
    // Runs mostly stand where they stood: the old run at the next place is tried first, and
    // owners are looked up only when it is another's.
    std::unordered_map<const void*, size_t> where;
    auto find = [&](const void* owner, size_t guess) -> long {
        if (guess < old.size() && old[guess].owner == owner) return static_cast<long>(guess);
        if (where.empty())
            for (size_t i = 0; i < old.size(); ++i) where[old[i].owner] = i;
        auto it = where.find(owner);
        return it == where.end() ? -1 : static_cast<long>(it->second);
    };
    // A run drawn in the same way and in the same order as before leaves its pixels as they
    // were; one that moved before another it used to follow is redrawn, with what overlaps it.
    std::vector<Match> matches(now.size());
    long latest = -1;
    for (size_t n = 0; n < now.size(); ++n) {
        const long index = find(now[n].owner, static_cast<size_t>(latest + 1));
        if (index < 0 || matched[static_cast<size_t>(index)]) continue;
        matched[static_cast<size_t>(index)] = true;
        matches[n] = {index,
                      old[static_cast<size_t>(index)].hash == now[n].hash && index >= latest};
        latest = std::max(latest, index);
    }
    // What changed under a part that stands as it stood and hides it is not seen.
    const SDL_Rect output{0, 0, outputWidth, outputHeight};
    auto seen = [&](const SDL_Rect& r, long n, long was) {
        SDL_Rect in;
        return SDL_IntersectRect(&r, &output, &in) && !Hidden(in, n, was, after, matches);
    };
    DirtyRects dirty(outputWidth, outputHeight);
    for (size_t n = 0; n < now.size(); ++n) {
        const Match& m = matches[n];
        if (m.same) continue;
        const long at = static_cast<long>(n);
        if (m.old < 0) {
            if (seen(now[n].bounds, at, -1)) dirty.Add(now[n].bounds);
            continue;
        }
        const SDL_Rect& was = old[static_cast<size_t>(m.old)].bounds;
        const bool wasSeen = seen(was, at, m.old), isSeen = seen(now[n].bounds, at, m.old);
        if (wasSeen && isSeen)
            dirty.AddMove(was, now[n].bounds);
        else if (wasSeen || isSeen)
            dirty.Add(wasSeen ? was : now[n].bounds);
    }
    for (size_t i = 0; i < old.size(); ++i)
        if (!matched[i] && seen(old[i].bounds, -1, static_cast<long>(i))) dirty.Add(old[i].bounds);
    return WholePictures(dirty.Merged(), after, outputWidth, outputHeight);
}

// A scaled or turned picture copied through a clip is sampled from a rounded part of its
// source, so its pixels inside the clip can differ by a shade from the whole picture's: a
// changed rectangle that cuts through such a picture grows to take all of it.
std::vector<SDL_Rect> DrawList::WholePictures(std::vector<SDL_Rect> rects, const DrawList& list,
                                              int outputWidth, int outputHeight) {
    std::vector<const Command*> resampled;
    for (const Command& c : list.commands_)
        if (c.kind == Command::Kind::Copy && c.resampled) resampled.push_back(&c);
    if (resampled.empty()) return rects;
    for (int pass = 0; pass < 4; ++pass) {
        bool grew = false;
        DirtyRects dirty(outputWidth, outputHeight);
        for (SDL_Rect rect : rects) {
            for (const Command* command : resampled) {
                const Command& c = *command;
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
