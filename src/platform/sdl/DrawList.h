#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/TextureLru.h"

namespace yr {

// One frame's drawing as a list of commands, each tagged with the node that made it. The
// window records a frame, compares it with the one before to find the rectangles whose
// pixels would change, and plays only the commands that touch them: a frame in which
// nothing moves costs no drawing at all.
class DrawList {
  public:
    struct Command {
        enum class Kind : uint8_t { Copy, Fill, Geometry };
        Kind kind = Kind::Fill;
        bool blend = true;  // fills and plain shapes; copies blend as their texture says
        bool hasSrc = false;
        bool flipX = false;
        bool clipped = false;
        bool resampled = false;  // a copy scaled or turned: its pixels depend on the clip
        SDL_Color colour{255, 255, 255, 255};  // fill colour, or a copy's colour and alpha mod
        SDL_Texture* texture = nullptr;
        const TextureLru::Entry* entry = nullptr;  // where the texture is kept
        uint64_t serial = 0;
        SDL_Rect src{0, 0, 0, 0};
        SDL_FRect dst{0, 0, 0, 0};
        float angle = 0.0f;
        SDL_Rect clip{0, 0, 0, 0};
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        SDL_Rect bounds{0, 0, 0, 0};  // output pixels it may touch, clip applied
        const void* owner = nullptr;
        uint64_t hash = 0;
    };

    void Clear();
    void Swap(DrawList& other) noexcept;
    // Commands recorded from now on belong to `owner` and are clipped to `clip` (nullptr: none).
    void SetOwner(const void* owner) { owner_ = owner; }
    void SetClip(const SDL_Rect* clip);

    void Copy(const TextureLru::Entry& texture, const SDL_Rect* src, const SDL_FRect& dst,
              SDL_Color mod, float angle = 0.0f, bool flipX = false);
    // Opaque colours are copied without blending.
    void Fill(const SDL_FRect& rect, SDL_Color colour);
    // A textured shape is drawn with the texture tinted by `mod` as well as by its vertices.
    void Geometry(const TextureLru::Entry* texture, const SDL_Vertex* vertices, int vertexCount,
                  const int* indices, int indexCount, bool blend,
                  SDL_Color mod = {255, 255, 255, 255});

    const std::vector<Command>& Commands() const { return commands_; }

    // What one node recorded, kept to be put back into a later frame's list unchanged: its
    // commands, owner and clip included, with their own shapes' vertices.
    struct Fragment {
        std::vector<Command> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    size_t Size() const { return commands_.size(); }
    // The commands from `first` on.
    void KeepFrom(size_t first, Fragment& out) const;
    // Its textures are marked as used, as if they had been looked up again: they must still be
    // in their caches.
    void Append(const Fragment& fragment);
    // With `surface` (the software renderer's own target), what SurfaceCompositor can draw is
    // written there directly and the rest goes through the renderer.
    void PlayAll(SDL_Renderer* renderer, SDL_Surface* surface = nullptr) const;
    // Only the commands that touch `area`, clipped to it.
    void PlayIn(SDL_Renderer* renderer, const SDL_Rect& area, SDL_Surface* surface = nullptr) const;

    // The rectangles (output pixels) whose pixels may differ between two recorded frames,
    // merged into a few; empty when both would draw the same picture.
    static std::vector<SDL_Rect> Changes(const DrawList& before, const DrawList& after,
                                         int outputWidth, int outputHeight);

  private:
    // The commands of one owner in a row, as one: where they draw and a digest of them all.
    struct Run {
        const void* owner;
        uint64_t hash;
        SDL_Rect bounds;
        size_t first, count;  // its commands
    };
    // What a run of the new frame was in the old one.
    struct Match {
        long old = -1;      // its index there, -1: none
        bool same = false;  // drawn as before, in the same order
    };
    // Whether a changed part of a run (new index `now`, old index `was`, -1 where it has none)
    // lies under a command of a run drawn as before, after it in both frames, that hides it.
    static bool Hidden(const SDL_Rect& part, long now, long was, const DrawList& after,
                       const std::vector<Match>& matches);
    // Worked out once per list: a frame's runs are compared again as the next frame's before.
    const std::vector<Run>& Runs() const;
    static std::vector<SDL_Rect> WholePictures(std::vector<SDL_Rect> rects, const DrawList& list,
                                               int outputWidth, int outputHeight);
    void Add(Command& c, float x0, float y0, float x1, float y1);
    void Play(SDL_Renderer* renderer, const Command& c) const;
    static SDL_Texture* TextureOf(SDL_Renderer* renderer, const Command& c);
    static bool Covers(const Command& c, const SDL_Rect& area);
    static bool SolidUnder(const Command& c, const SDL_Rect& area);

    std::vector<Command> commands_;
    mutable std::vector<Run> runs_;
    mutable std::vector<size_t> touching_;  // the commands a part being played needs
    mutable bool runsKnown_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    const void* owner_ = nullptr;
    bool clipped_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
};

}  // namespace yr
