/*
 * Keeps the window's size, place and state in the preferences and picks the rectangle to open at.
 * Read and Write share one set of keys, so a change to one must be matched in the other. Choose
 * takes what Read returned and falls back to FirstSize when the kept size can't be used.
 */
#include "platform/sdl/WindowPlacement.h"

#include <algorithm>

#include "platform/PreferenceStore.h"
#include "platform/sdl/ViewTransform.h"

namespace yr {
namespace {

constexpr const char* kX = "windowX";
constexpr const char* kY = "windowY";
constexpr const char* kWidth = "windowWidth";
constexpr const char* kHeight = "windowHeight";
constexpr const char* kFullScreen = "windowFullScreen";
constexpr const char* kMaximized = "windowMaximized";

// A tenth of the screen is left for the window's frame and title and the desktop's panels.
constexpr float kScreenShare = 0.9f;

bool Holds(const SDL_Rect& screen, const SDL_Rect& r) {
    return r.x >= screen.x && r.y >= screen.y && r.x + r.w <= screen.x + screen.w &&
           r.y + r.h <= screen.y + screen.h;
}

SDL_Rect CentredOn(const SDL_Rect& screen, int w, int h) {
    return {screen.x + (screen.w - w) / 2, screen.y + (screen.h - h) / 2, w, h};
}

}  // namespace

WindowPlacement WindowPlacement::Read(const PreferenceStore& prefs) {
    WindowPlacement p;
    p.rect = {prefs.GetInt(kX, 0), prefs.GetInt(kY, 0), prefs.GetInt(kWidth, 0),
              prefs.GetInt(kHeight, 0)};
    // The place isn't tested, since 0 or a negative number can be real with several screens; a
    // size under 180 by 320 counts as none kept.
    p.known = prefs.HasKey(kWidth) && prefs.HasKey(kHeight) && p.rect.w >= kMinimumWidth &&
              p.rect.h >= kMinimumHeight;
    p.fullScreen = prefs.GetInt(kFullScreen, 0) != 0;
    p.maximized = prefs.GetInt(kMaximized, 0) != 0;
    return p;
}

void WindowPlacement::Write(PreferenceStore& prefs) const {
    // Without a known size the four old numbers stay in the store as they were.
    if (known) {
        prefs.SetInt(kX, rect.x);
        prefs.SetInt(kY, rect.y);
        prefs.SetInt(kWidth, rect.w);
        prefs.SetInt(kHeight, rect.h);
    }
    prefs.SetInt(kFullScreen, fullScreen ? 1 : 0);
    prefs.SetInt(kMaximized, maximized ? 1 : 0);
}

SDL_Rect WindowPlacement::FirstSize(const SDL_Rect& screen) {
    const float shape = ViewTransform::kCanvasWidth / ViewTransform::kCanvasHeight;
    float h = screen.h * kScreenShare;
    float w = h * shape;
    if (w > screen.w * kScreenShare) {  // a screen narrower than the game's shape
        w = screen.w * kScreenShare;
        h = w / shape;
    }
    // The minimum wins over the screen: on one 300 points high, 320 is used, and centring then
    // starts it 10 points above the top.
    const int width = std::max(kMinimumWidth, static_cast<int>(w));
    const int height = std::max(kMinimumHeight, static_cast<int>(h));
    return CentredOn(screen, width, height);
}

SDL_Rect WindowPlacement::Choose(const WindowPlacement& kept,
                                 const std::vector<SDL_Rect>& screens) {
    const SDL_Rect main = screens.empty() ? SDL_Rect{0, 0, 540, 960} : screens.front();
    if (!kept.known) return FirstSize(main);
    for (const SDL_Rect& screen : screens)
        if (Holds(screen, kept.rect)) return kept.rect;
    // The first screen that fits is taken, in list order. 800 by 600 kept at x 2000, with a single
    // 1920 by 1080 screen at 0, 0, opens at 560, 240.
    for (const SDL_Rect& screen : screens)
        if (kept.rect.w <= screen.w && kept.rect.h <= screen.h)
            return CentredOn(screen, kept.rect.w, kept.rect.h);
    return FirstSize(main);
}

}  // namespace yr
