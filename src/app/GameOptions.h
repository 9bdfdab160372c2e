#pragma once
#include <cstdint>
#include <string>

namespace yr {

// The command line of the game binary.
struct GameOptions {
    bool headless = false;
    double seconds = 10.0;
    bool realtime = false;
    std::string script;
    std::string screenshot;
    int frames = 120;
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    std::string configDir;
    std::string cacheDir;
    std::string contentDir;
    bool checkContent = false;
    std::string language;  // for this run only
    bool verbose = false;  // plain log lines on stderr too, not only in the log file
};

}  // namespace yr
