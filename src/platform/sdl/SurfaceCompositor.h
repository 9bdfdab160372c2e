#pragma once
#include <SDL.h>

#include "platform/sdl/DrawList.h"

namespace yr {

// Draws a draw list's plain copies and fills straight into the software window's
// surface. SDL's software renderer blends one channel at a time and takes a generic, slow
// loop for any colour or alpha change; this does the same arithmetic, bit for bit, several
// pixels at once. What it does not draw (scaled, turned or flipped copies, fills off whole pixels,
// shapes, textures it cannot read) is left to the renderer.
class SurfaceCompositor {
  public:
    // Draws into `target`; Usable() tells whether its pixel format is one it writes.
    explicit SurfaceCompositor(SDL_Surface* target);
    bool Usable() const { return target_ != nullptr; }

    // Draws `command` limited to `clip` (output pixels; the command's own clip is applied
    // too). False, with nothing drawn, for a command it leaves to the renderer.
    bool Draw(const DrawList::Command& command, const SDL_Rect& clip) const;

  private:
    bool Fill(const DrawList::Command& command, const SDL_Rect& clip) const;
    bool Copy(const DrawList::Command& command, const SDL_Rect& clip) const;
    bool CopyIndexed(const DrawList::Command& command, const SDL_Rect& clip) const;
    void BlendFill(SDL_Color colour, const SDL_Rect& box) const;

    SDL_Surface* target_ = nullptr;
};

}  // namespace yr
