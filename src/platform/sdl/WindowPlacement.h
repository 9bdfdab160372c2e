#pragma once
#include <SDL.h>

#include <vector>

namespace yr {

class PreferenceStore;

// Where the window was left, kept in the preferences: its own size and place (in screen
// points, as it was before it went full screen or was maximised) and whether it was full
// screen or maximised. A start opens there when it still fits a screen; otherwise as large
// as fits the main screen, in the game's shape.
struct WindowPlacement {
    SDL_Rect rect{0, 0, 0, 0};
    bool known = false;  // a size and place were kept
    bool fullScreen = false;
    bool maximized = false;

    static WindowPlacement Read(const PreferenceStore& prefs);
    void Write(PreferenceStore& prefs) const;

    // The rectangle to open at, given the screens' usable areas (the main screen first). A
    // kept place that no screen holds whole gives way to its size centred on a screen it fits,
    // and a size no screen holds to the first size.
    static SDL_Rect Choose(const WindowPlacement& kept, const std::vector<SDL_Rect>& screens);
    // As large as fits the screen, in the game's shape, with room for the window's frame.
    static SDL_Rect FirstSize(const SDL_Rect& screen);

    static constexpr int kMinimumWidth = 180, kMinimumHeight = 320;
};

}  // namespace yr
