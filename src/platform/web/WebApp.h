#pragma once
#include <string>

#include "platform/sdl/WindowApp.h"

namespace yr {

// What the page's game is asked to do.
struct WebOptions {
    std::string dataDir;  // where the device identifier is kept, under the browser's storage
};

// Plays the game in the page's canvas: reads the browser's storage first, then runs one frame
// per animation frame of the page. Returns at once; the page keeps the game running.
void RunWebGame(GameHostFactory makeGame, WebOptions options);

}  // namespace yr
