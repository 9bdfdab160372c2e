/*
 * Draws the catch-up bar into an offscreen window and reads single pixels back to see how far it
 * is filled.
 */
#include "platform/sdl/CatchUpBar.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/SdlTestSupport.h"

namespace yr::test {
namespace {

uint32_t PixelAt(GameWindow& window, int x, int y) {
    SDL_Rect one{x, y, 1, 1};
    uint32_t argb = 0;
    SDL_RenderReadPixels(window.Renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
    // Alpha is dropped, so only the colour is compared.
    return argb & 0xffffff;
}

// The bar fills as far as the missed time is played, left to right.
TEST(CatchUpBarTest, TheBarFillsAsFarAsTheMissedTimeIsPlayed) {
    OffscreenGame game;
    GameWindow& window = game.Window();
    CatchUpBar::Draw(window, game.Loop().Texts(), 0.4);
    const int w = window.OutputWidth(), y = window.OutputHeight() / 2;
    // The bar is expected to be centred and two thirds of the window wide.
    const int left = (w - w * 2 / 3) / 2, barW = w * 2 / 3;
    // At 0.4 played, 30 % along lies in the filled part and 50 % beyond it.
    const uint32_t filled = PixelAt(window, left + barW * 3 / 10, y);
    const uint32_t empty = PixelAt(window, left + barW * 5 / 10, y);
    const uint32_t outside = PixelAt(window, left / 2, y);
    EXPECT_EQ(filled, 0xf0be3cu);
    EXPECT_NE(empty, filled);
    EXPECT_NE(empty, outside);
}

}  // namespace
}  // namespace yr::test
