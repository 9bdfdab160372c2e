#include "platform/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

#include "platform/PreferenceStore.h"

namespace yr {
namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

std::string Text(const SDL_Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h);
}

// The first window is as large as fits the screen in the game's shape, with no cap: a tall
// screen gets a window taller than the canvas.
TEST(WindowPlacementTest, TheFirstWindowIsAsLargeAsFitsTheScreen) {
    struct Case {
        SDL_Rect screen;
        SDL_Rect expected;
    };
    for (const Case& c : {
             Case{{0, 0, 1280, 1024}, {381, 51, 518, 921}},
             Case{{0, 0, 800, 1100}, {122, 55, 556, 990}},
             Case{{0, 0, 1080, 1920}, {54, 96, 972, 1728}},
             Case{{0, 0, 3840, 2160}, {1373, 108, 1093, 1944}},
             Case{{1920, 30, 1920, 1050}, {2614, 82, 531, 945}},  // a second screen, a panel
             Case{{0, 0, 400, 1200}, {20, 280, 360, 640}},        // narrower than the game
             Case{{0, 0, 150, 200}, {-15, -60, 180, 320}},        // never below the least size
         }) {
        const SDL_Rect got = WindowPlacement::Choose({}, {c.screen});
        EXPECT_TRUE(Same(got, c.expected)) << Text(c.screen) << " gave " << Text(got);
    }
}

// The size and place the player left are restored while a screen still holds them; a place
// no screen holds keeps its size on a screen that fits it, and a size none fits is forgotten.
TEST(WindowPlacementTest, TheLastSizeAndPlaceComeBackWhileAScreenHoldsThem) {
    const std::vector<SDL_Rect> screens{{0, 0, 1920, 1050}, {1920, 0, 1080, 1920}};
    struct Case {
        SDL_Rect kept;
        SDL_Rect expected;
    };
    for (const Case& c : {
             Case{{100, 40, 700, 980}, {100, 40, 700, 980}},        // on the main screen
             Case{{2000, 100, 900, 1600}, {2000, 100, 900, 1600}},  // on the second
             Case{{1500, 100, 700, 980}, {610, 35, 700, 980}},      // across both: centred
             Case{{5000, 0, 700, 980}, {610, 35, 700, 980}},        // that screen is gone
             Case{{0, 0, 1000, 1800}, {1960, 60, 1000, 1800}},      // only the second fits it
             Case{{0, 0, 2400, 2000}, {694, 52, 531, 945}},         // none fits: the first size
         }) {
        WindowPlacement kept;
        kept.rect = c.kept;
        kept.known = true;
        const SDL_Rect got = WindowPlacement::Choose(kept, screens);
        EXPECT_TRUE(Same(got, c.expected)) << Text(c.kept) << " gave " << Text(got);
    }
}

TEST(WindowPlacementTest, ThePreferencesKeepThePlacement) {
    MemoryPreferenceStore prefs;
    EXPECT_FALSE(WindowPlacement::Read(prefs).known);
    WindowPlacement left;
    left.rect = {12, 34, 600, 1000};
    left.known = true;
    left.fullScreen = true;
    left.Write(prefs);
    const WindowPlacement back = WindowPlacement::Read(prefs);
    EXPECT_TRUE(back.known);
    EXPECT_TRUE(Same(back.rect, left.rect));
    EXPECT_TRUE(back.fullScreen);
    EXPECT_FALSE(back.maximized);
    prefs.SetInt("windowWidth", 20);  // a size no window can have is no size
    EXPECT_FALSE(WindowPlacement::Read(prefs).known);
}

}  // namespace
}  // namespace yr
