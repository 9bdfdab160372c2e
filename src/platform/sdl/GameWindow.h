#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Vec2.h"
#include "platform/sdl/ViewTransform.h"
#include "platform/sdl/WindowPlacement.h"

namespace yr {

class PixelBuffer;

// The place the game is drawn: a resizable window titled "Yarrowen" with the canvas
// letterboxed in it, or an off-screen surface (screenshots, tests) drawn in software.
class GameWindow {
  public:
    // At the kept placement when it still fits a screen, else as large as fits the main one.
    static std::unique_ptr<GameWindow> Open(const WindowPlacement& kept, std::string& error);
    static std::unique_ptr<GameWindow> OpenOffscreen(int width, int height, std::string& error);
    // A window the front end made itself (the browser's canvas), drawn by this renderer.
    static std::unique_ptr<GameWindow> Adopt(SDL_Window* window, SDL_Renderer* renderer);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Window* Window() const { return window_; }
    bool IsOffscreen() const { return window_ == nullptr; }
    const std::string& RendererName() const { return rendererName_; }

    // Reads the output size again (after a resize or a move to another screen).
    void FinishSetup();  // what every renderer needs once it exists
    void UpdateView();
    const ViewTransform& View() const { return view_; }
    // Window coordinates (points) and normalised touch coordinates to canvas pixels.
    Vec2 WindowToCanvas(float x, float y) const;
    Vec2 TouchToCanvas(float nx, float ny) const;

    void SetIcon(const PixelBuffer& picture);
    // What a window opened here sets once its first frame is shown: the smallest size the
    // player can make it (asked of the window manager in a round trip).
    void FinishOpening();
    // Desktop full screen on and off (F11, Alt+Enter).
    void ToggleFullScreen();
    // Notes the window's own size and place after it moved or was resized, unless it is full
    // screen or maximised, so that those are what is remembered.
    void NotePlacement();
    WindowPlacement Placement() const;
    // A front end that shows the software surface itself (the browser's canvas) is handed each
    // present: the surface and the parts of it to show (none: all of it).
    using Shower = std::function<void(SDL_Surface*, const SDL_Rect*, int)>;
    void ShowWith(Shower show) { show_ = std::move(show); }
    void Present();
    // Sends only these parts of the frame to the screen (a window that keeps its last frame).
    void Present(const std::vector<SDL_Rect>& parts);
    // A software-drawn window: its surface keeps the last frame, so a frame may redraw and
    // send only what changed.
    bool KeepsLastFrame() const { return window_ && rendererName_ == "software"; }
    // The surface the software renderer draws into (the window's or the off-screen one), which
    // plain copies may be written to directly; null for other renderers.
    SDL_Surface* SoftwareSurface() const;
    int OutputWidth() const { return outputW_; }
    int OutputHeight() const { return outputH_; }
    // Writes what was drawn last to a PNG file; false (with the reason) when it cannot.
    bool SavePng(const std::string& path, std::string& error) const;

  private:
    GameWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    ViewTransform view_;
    int outputW_ = 0, outputH_ = 0;
    std::string rendererName_;
    SDL_Rect normal_{0, 0, 0, 0};  // the window's own size and place, in screen points
    Shower show_;
    bool limitPending_ = false;
};

}  // namespace yr
