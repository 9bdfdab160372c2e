/*
 * Draws and presents one whole frame: a dark background, a centred bar filled by the share done,
 * and a caption above it. Nothing is kept between calls, so each call shows just the share it is
 * given.
 */
#include "platform/sdl/CatchUpBar.h"

#include <SDL.h>

#include <algorithm>

#include "platform/lang/Translator.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/TextCache.h"

namespace yr {

void CatchUpBar::Draw(GameWindow& window, TextCache& texts, double shareDone) {
    SDL_Renderer* r = window.Renderer();
    const int w = window.OutputWidth(), h = window.OutputHeight();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 20, 16, 12, 255);
    SDL_RenderClear(r);
    // The bar has a least height for low windows: 200 pixels would give 5, so it is 8.
    const int barW = w * 2 / 3, barH = std::max(8, h / 40);
    const SDL_Rect frame{(w - barW) / 2, (h - barH) / 2, barW, barH};
    SDL_SetRenderDrawColor(r, 70, 60, 50, 255);
    SDL_RenderFillRect(r, &frame);
    SDL_Rect fill = frame;
    // A share outside 0 to 1 cannot draw past the frame; 0.25 of an 800 pixel bar fills 200.
    fill.w = static_cast<int>(barW * std::clamp(shareDone, 0.0, 1.0));
    SDL_SetRenderDrawColor(r, 240, 190, 60, 255);
    SDL_RenderFillRect(r, &fill);
    if (const auto* text =
            texts.Get(Tr("Catching up"), std::max(12, h / 30), true, 0, TextAlign::Center)) {
        const SDL_Rect at{(w - text->width) / 2, frame.y - text->height - barH, text->width,
                          text->height};
        // SDL keeps the colour mod on the texture, so one left by an earlier draw would tint the
        // caption.
        SDL_SetTextureColorMod(text->texture, 255, 255, 255);
        SDL_RenderCopy(r, text->texture, nullptr, &at);
    }
    window.Present();
}

}  // namespace yr
