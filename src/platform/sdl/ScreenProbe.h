#pragma once
#include <SDL.h>

#include <memory>
#include <optional>

namespace yr {

class SharedLibrary;

// The X screen's size and the part of it the desktop leaves to windows, asked of the X server
// on a connection of its own while SDL's video starts (which takes tens of milliseconds): a
// first start can paint its pictures for the window it will open meanwhile. Nothing where no
// X server answers; a screen made of several monitors is asked as one, so what it tells is a
// guess that the window, once open, confirms or not.
class ScreenProbe {
  public:
    struct Screen {
        SDL_Rect bounds{0, 0, 0, 0};
        SDL_Rect usable{0, 0, 0, 0};
    };
    // Connects now, before SDL does: X's authority file is not read safely by two threads at
    // once. Null where SDL would not use X11 or no X server answers.
    static std::unique_ptr<ScreenProbe> Connect();
    ~ScreenProbe();
    ScreenProbe(const ScreenProbe&) = delete;
    ScreenProbe& operator=(const ScreenProbe&) = delete;
    // On any one thread at a time.
    std::optional<Screen> Ask() const;

  private:
    struct Xcb;
    ScreenProbe() = default;
    std::unique_ptr<SharedLibrary> library_;
    std::unique_ptr<Xcb> xcb_;
    void* connection_ = nullptr;
    int screen_ = 0;
};

}  // namespace yr
