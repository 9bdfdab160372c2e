#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/GameWindow.h"

namespace yr {

// The page's canvas as the game's window: as large as the page shows it, in device pixels
// (its CSS size times the device pixel ratio), drawn by SDL's software renderer into a surface
// laid out as the desktop's, so the picture is the desktop's to the pixel, and put into the
// canvas a changed part at a time. The window follows the page's size and ratio.
class BrowserCanvas {
  public:
    static std::unique_ptr<BrowserCanvas> Open(std::string& error);
    ~BrowserCanvas();
    BrowserCanvas(const BrowserCanvas&) = delete;
    BrowserCanvas& operator=(const BrowserCanvas&) = delete;

    GameWindow& Window() { return *window_; }
    // Matches the window to the canvas' shown size once it has changed; true when it had.
    bool FollowPage();

  private:
    BrowserCanvas() = default;
    static void PixelSize(int& width, int& height);
    void Show(SDL_Surface* surface, const SDL_Rect* parts, int count);

    std::unique_ptr<GameWindow> window_;
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> shown_;  // the frame as the canvas takes it
    std::vector<SDL_Rect> shownParts_;
};

}  // namespace yr
