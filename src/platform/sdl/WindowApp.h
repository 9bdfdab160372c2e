#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/GameHost.h"

namespace yr {

class AudioBackend;
class DeviceInfo;

// What the window front end is asked to do.
struct WindowOptions {
    std::string dataDir;         // where the window build keeps its device identifier
    std::string configDir;       // the preferences, where the window's size and place are kept
    std::string cacheDir;        // where it keeps what it makes once (music loop, pictures)
    std::string contentDir;      // what the kept pictures are painted from, besides the code
    std::string screenshotPath;  // render off screen and save a PNG, then quit
    int screenshotFrames = 120;
};

// Makes the game the window runs, over the window's sound and device (no sound: nullptr).
using GameHostFactory =
    std::function<std::unique_ptr<GameHost>(AudioBackend* audio, DeviceInfo* device)>;

// Plays the game in a window until it is closed; returns the process exit code.
int RunWindowedGame(const GameHostFactory& makeGame, const WindowOptions& options);

}  // namespace yr
