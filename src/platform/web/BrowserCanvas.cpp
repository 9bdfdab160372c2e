#include "platform/web/BrowserCanvas.h"

#include <SDL.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace yr {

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
