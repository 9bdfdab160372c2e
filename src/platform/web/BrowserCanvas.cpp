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

// The canvas shows an image over the surface's own pixels in the game's memory (the surface
// keeps its bytes in the canvas' order, red first), made again when the surface or the memory
// changed: each part is put from there, no copy made on the way.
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
          if (!count) return shown.context.putImageData(shown.image, 0, 0);
          for (var i = 0; i < count; i++) {
              var at = (parts >> 2) + i * 4;
              shown.context.putImageData(shown.image, 0, 0, HEAP32[at], HEAP32[at + 1],
                                         HEAP32[at + 2], HEAP32[at + 3]);
          }
      });

// The surface has no alpha of its own: its fourth bytes are made opaque where it is shown.
void MakeOpaque(SDL_Surface* surface, const SDL_Rect& part) {
    auto* rows = static_cast<uint8_t*>(surface->pixels);
    for (int y = part.y; y < part.y + part.h; ++y) {
        auto* pixel = reinterpret_cast<uint32_t*>(rows + y * surface->pitch) + part.x;
        for (int x = 0; x < part.w; ++x) pixel[x] |= 0xFF000000u;
    }
}

}  // namespace

// Only the parts that changed are made opaque and put into the canvas: SDL's own browser
// window copies and converts the whole surface every frame.
void BrowserCanvas::Show(SDL_Surface* surface, const SDL_Rect* parts, int count) {
    if (!surface || surface->format->BytesPerPixel != 4 || surface->pitch != surface->w * 4) return;
    const SDL_Rect all{0, 0, surface->w, surface->h};
    std::vector<SDL_Rect> shown;
    shown.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        SDL_Rect part;
        if (SDL_IntersectRect(&parts[i], &all, &part)) shown.push_back(part);
    }
    if (count == 0) shown.push_back(all);
    if (shown.empty()) return;
    for (const SDL_Rect& part : shown) MakeOpaque(surface, part);
    const bool whole = count == 0;
    yr_canvas_show(surface->pixels, surface->w, surface->h,
                   whole ? nullptr : reinterpret_cast<const int*>(shown.data()),
                   whole ? 0 : static_cast<int>(shown.size()));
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
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface && surface->format->format == SDL_PIXELFORMAT_XBGR8888)
        canvas->window_->ShowWith(&BrowserCanvas::Show);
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
