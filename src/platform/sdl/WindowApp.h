#pragma once
#include <string>

namespace yr {

struct SessionConfig;

// What the window front end is asked to do.
struct WindowOptions {
    std::string screenshotPath;  // render off screen and save a PNG, then quit
    int screenshotFrames = 120;
};

// Plays the game in a window until it is closed; returns the process exit code.
int RunWindowedGame(const SessionConfig& config, const WindowOptions& options);

}  // namespace yr
