#pragma once
#include <memory>
#include <string>

#include "platform/sdl/GameWindow.h"

namespace yr {

// The page's canvas as the game's window: as large as the page shows it, in device pixels
// (its CSS size times the device pixel ratio), drawn by SDL's software renderer so the
// picture is the desktop's to the pixel. The window follows the page's size and ratio.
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

    std::unique_ptr<GameWindow> window_;
    int width_ = 0, height_ = 0;
};

}  // namespace yr
