/*
 * Opens what the game is drawn on, a window or an off-screen surface, and owns it together with
 * its renderer until destruction. Open, OpenOffscreen and Adopt differ in where these come from,
 * but all end in FinishSetup, which needs a renderer. UpdateView stores the output size and the
 * view that the coordinate conversions and SavePng rely on, so it must run again whenever the
 * output changes size. NotePlacement records the windowed rectangle that Placement later reports.
 * Presenting depends on the renderer's name: a software window can send parts of a frame, others
 * send it whole.
 */
#include "platform/sdl/GameWindow.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/art/PixelBuffer.h"
#include "platform/sdl/SdlImageApi.h"
#include "platform/sdl/SdlRuntime.h"

namespace yr {
namespace {

// Each screen's usable area, the main screen first.
std::vector<SDL_Rect> Screens() {
    std::vector<SDL_Rect> screens;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect usable;
        // A screen that fails to report, or reports an empty area, is skipped, so the list can
        // come back empty.
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0 && usable.w > 0 && usable.h > 0)
            screens.push_back(usable);
    }
    return screens;
}

std::string NameOf(SDL_Renderer* r) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(r, &info) == 0 && info.name ? info.name : "unknown";
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const WindowPlacement& kept, std::string& error) {
    // Held from the start, so each early return below destroys whatever was already created.
    std::unique_ptr<GameWindow> w(new GameWindow());
    const SDL_Rect at = WindowPlacement::Choose(kept, Screens());
    // High-DPI: the window is sized in the screen's points and drawn at its own pixels.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kept.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (kept.maximized) flags |= SDL_WINDOW_MAXIMIZED;
    w->window_ = SDL_CreateWindow("Yarrowen", at.x, at.y, at.w, at.h, flags);
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    // Kept now because NotePlacement skips a full screen or maximised window: one opened that way
    // still has a windowed rectangle to report.
    w->normal_ = at;
    // Set only here, so FinishOpening does nothing for an off-screen or adopted window.
    w->limitPending_ = true;
    bool software = SdlRuntime::PreferSoftwareRendering();
    if (!software) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    // Reached with no renderer both when software is preferred and when the accelerated one could
    // not be made.
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    w->FinishSetup();
    return w;
}

std::unique_ptr<GameWindow> GameWindow::OpenOffscreen(int width, int height, std::string& error) {
    std::unique_ptr<GameWindow> w(new GameWindow());
    w->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!w->surface_) {
        error = SDL_GetError();
        return nullptr;
    }
    w->renderer_ = SDL_CreateSoftwareRenderer(w->surface_);
    if (!w->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    w->FinishSetup();
    return w;
}

std::unique_ptr<GameWindow> GameWindow::Adopt(SDL_Window* window, SDL_Renderer* renderer) {
    std::unique_ptr<GameWindow> w(new GameWindow());
    // Ownership passes here: the destructor will destroy both. The renderer is used at once, so it
    // must not be null.
    w->window_ = window;
    w->renderer_ = renderer;
    w->FinishSetup();
    return w;
}

void GameWindow::FinishSetup() {
    rendererName_ = NameOf(renderer_);
    // Lets fills and lines with alpha mix with what is beneath them; textures carry a blend mode
    // of their own.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    UpdateView();
}

GameWindow::~GameWindow() {
    // The renderer goes first, as it draws into the window or surface freed after it.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
}

void GameWindow::UpdateView() {
    if (SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_) != 0 && surface_) {
        outputW_ = surface_->w;
        outputH_ = surface_->h;
    }
    view_ = ViewTransform::Fit(outputW_, outputH_);
}

Vec2 GameWindow::WindowToCanvas(float x, float y) const {
    int ww = outputW_, wh = outputH_;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    // Mouse positions come in points, the view works in output pixels. A window 800 points wide
    // with 1600 pixels of output gives 2, so x = 100 becomes 200 before the view maps it. A zero
    // size gives 1 instead of a division by zero.
    float sx = ww > 0 ? static_cast<float>(outputW_) / ww : 1.0f;
    float sy = wh > 0 ? static_cast<float>(outputH_) / wh : 1.0f;
    return view_.ToCanvas({x * sx, y * sy});
}

Vec2 GameWindow::TouchToCanvas(float nx, float ny) const {
    // Touches run from 0 to 1 across the window, so no point scale is needed: 0.5 of 1600 pixels
    // is 800.
    return view_.ToCanvas({nx * outputW_, ny * outputH_});
}

void GameWindow::FinishOpening() {
    if (!limitPending_) return;
    // Cleared first, so the limit is set once however often this is called.
    limitPending_ = false;
    SDL_SetWindowMinimumSize(window_, WindowPlacement::kMinimumWidth,
                             WindowPlacement::kMinimumHeight);
}

void GameWindow::SetIcon(const PixelBuffer& picture) {
    if (!window_ || picture.Empty()) return;
    // The surface borrows the picture's pixels, which are only read, hence the cast. SDL makes its
    // own copy for the icon, so the surface can be freed right after.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.Data()),
                                                        picture.Width(), picture.Height(), 32,
                                                        picture.Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
}

void GameWindow::ToggleFullScreen() {
    if (!window_) return;
    // The desktop full screen flag includes this bit, so the one test covers both kinds.
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Info(std::string("Full screen could not be switched: ") + SDL_GetError());
    UpdateView();
}

void GameWindow::NotePlacement() {
    if (!window_) return;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    // Leaves the last windowed rectangle untouched in these states.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(window_, &normal_.x, &normal_.y);
    SDL_GetWindowSize(window_, &normal_.w, &normal_.h);
    // An X11 window manager puts the frame where a new window is asked to be, and SDL tells
    // where the inside is: the frame's place is kept, or each start would open lower.
    const char* driver = SDL_GetCurrentVideoDriver();
    int top = 0, left = 0, bottom = 0, right = 0;
    if (driver && std::string(driver) == "x11" &&
        SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
        // An inside at (110, 137) with a left border of 10 and a top one of 37 is kept as (100,
        // 100). The size stays that of the inside.
        normal_.x -= left;
        normal_.y -= top;
    }
}

WindowPlacement GameWindow::Placement() const {
    WindowPlacement p;
    if (!window_) return p;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    p.rect = normal_;
    // False while the rectangle is still all zero, as in an adopted window that has not been noted
    // yet.
    p.known = normal_.w > 0 && normal_.h > 0;
    p.fullScreen = flags & SDL_WINDOW_FULLSCREEN;
    p.maximized = flags & SDL_WINDOW_MAXIMIZED;
    return p;
}

void GameWindow::Present() {
    if (show_ && KeepsLastFrame()) {
        // SDL queues drawing commands; unflushed, the surface would still lack the latest ones.
        SDL_RenderFlush(renderer_);
        return show_(SDL_GetWindowSurface(window_), nullptr, 0);
    }
    SDL_RenderPresent(renderer_);
}

void GameWindow::Present(const std::vector<SDL_Rect>& parts) {
    // Other renderers may not keep the rest of the last frame, so the whole one is presented.
    if (!KeepsLastFrame()) return Present();
    if (show_) {
        SDL_RenderFlush(renderer_);
        return show_(SDL_GetWindowSurface(window_), parts.data(), static_cast<int>(parts.size()));
    }
    // The software renderer draws into the window's surface; flushing it and updating those
    // rectangles is its present, limited to them.
    SDL_RenderFlush(renderer_);
    // If the partial update fails, the whole frame is sent instead.
    if (SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size())) != 0)
        SDL_RenderPresent(renderer_);
}

SDL_Surface* GameWindow::SoftwareSurface() const {
    if (rendererName_ != "software") return nullptr;
    // Asked for on each call, since SDL replaces a window's surface when the window is resized.
    return window_ ? SDL_GetWindowSurface(window_) : surface_;
}

bool GameWindow::SavePng(const std::string& path, std::string& error) const {
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, outputW_, outputH_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    // A null rectangle reads the whole viewport, so the stored output size must be current for the
    // pixels to fit.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                   shot->pitch) == 0;
    if (!ok) {
        error = SDL_GetError();
    } else if (const SdlImageApi* image = SdlImageApi::Get(error); !image) {
        ok = false;
    } else if (image->SavePNG(shot, path.c_str()) != 0) {
        ok = false;
        error = SDL_GetError();
    }
    // Failures above only set the result, so the surface is freed on every path from here.
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace yr
