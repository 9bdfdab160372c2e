#include "platform/web/BrowserCanvas.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace yr {
namespace {

// The canvas shows an image over the page's copy of the frame in the game's memory (red first,
// as the canvas keeps it), made again when that copy or the memory moved: each part is put
// from there, no copy made on the way.
EM_JS(void, yr_canvas_show,
      (const void* pixels, int width, int height, const int* parts, int count), {
          var shown = Module["yarrowenShown"] || (Module["yarrowenShown"] = {});
          var canvas = Module["canvas"];
          if (shown.canvas != canvas) {
              shown.canvas = canvas;
              shown.context = canvas.getContext("2d");
              shown.image = null;
          }
          if (!shown.image || shown.buffer != HEAPU8.buffer || shown.pixels != pixels ||
              shown.image.width != width || shown.image.height != height) {
              shown.buffer = HEAPU8.buffer;
              shown.pixels = pixels;
              shown.image = new ImageData(
                  new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
          }
          for (var i = 0; i < count; i++) {
              var at = (parts >> 2) + i * 4;
              shown.context.putImageData(shown.image, 0, 0, HEAP32[at], HEAP32[at + 1],
                                         HEAP32[at + 2], HEAP32[at + 3]);
          }
      });

// A pixel of the window's surface (blue first, or red first) as the canvas takes it: red first,
// opaque.
uint32_t RedFirst(uint32_t pixel, bool blueFirst) {
    if (!blueFirst) return pixel | 0xFF000000u;
    return (pixel & 0x0000FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16) | 0xFF000000u;
}

}  // namespace

// Only the parts that changed are converted and put into the canvas: SDL's own browser window
// copies and converts the whole surface every frame.
void BrowserCanvas::Show(SDL_Surface* surface, const SDL_Rect* parts, int count) {
    if (!surface || surface->format->BytesPerPixel != 4) return;
    const bool blueFirst = surface->format->format == SDL_PIXELFORMAT_XRGB8888;
    const SDL_Rect all{0, 0, surface->w, surface->h};
    shownParts_.clear();
    for (int i = 0; i < count; ++i) {
        SDL_Rect part;
        if (SDL_IntersectRect(&parts[i], &all, &part)) shownParts_.push_back(part);
    }
    if (count == 0) shownParts_.push_back(all);
    if (shownParts_.empty()) return;
    shown_.resize(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h));
    const auto* rows = static_cast<const uint8_t*>(surface->pixels);
    for (const SDL_Rect& part : shownParts_) {
        for (int y = part.y; y < part.y + part.h; ++y) {
            const auto* from =
                reinterpret_cast<const uint32_t*>(rows + y * surface->pitch) + part.x;
            uint32_t* to = shown_.data() + static_cast<size_t>(y) * surface->w + part.x;
            for (int x = 0; x < part.w; ++x) to[x] = RedFirst(from[x], blueFirst);
        }
    }
    yr_canvas_show(shown_.data(), surface->w, surface->h,
                   reinterpret_cast<const int*>(shownParts_.data()),
                   static_cast<int>(shownParts_.size()));
}

void BrowserCanvas::PixelSize(int& width, int& height) {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const double ratio = std::max(emscripten_get_device_pixel_ratio(), 0.5);
    width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
}

std::unique_ptr<BrowserCanvas> BrowserCanvas::Open(std::string& error) {
    std::unique_ptr<BrowserCanvas> canvas(new BrowserCanvas());
    PixelSize(canvas->width_, canvas->height_);
    // The surface in the desktop's layout (SDL built for the page offers it), which the game's
    // own drawing writes directly; this class shows it.
    SDL_SetHint("YARROWEN_FRAMEBUFFER_XRGB", "1");
    // Neither resizable nor high-DPI for SDL: the page sets the canvas' shown size and this
    // class its pixels, which SDL's software window would otherwise take for points.
    SDL_Window* window =
        SDL_CreateWindow("Yarrowen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                         canvas->width_, canvas->height_, 0);
    if (!window) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    canvas->window_ = GameWindow::Adopt(window, renderer);
    BrowserCanvas* shown = canvas.get();
    canvas->window_->ShowWith([shown](SDL_Surface* surface, const SDL_Rect* parts, int count) {
        shown->Show(surface, parts, count);
    });
    return canvas;
}

BrowserCanvas::~BrowserCanvas() = default;

bool BrowserCanvas::FollowPage() {
    int width, height;
    PixelSize(width, height);
    if (width == width_ && height == height_) return false;
    width_ = width;
    height_ = height;
    SDL_SetWindowSize(window_->Window(), width, height);  // SDL tells the loop it changed
    return true;
}

}  // namespace yr
