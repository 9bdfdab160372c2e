#pragma once
#include <cstdint>
#include <string>

#include "platform/TrustedClock.h"

namespace yr {

// How a game session is set up: where its files live and which clocks it runs on.
struct SessionConfig {
    std::string contentDir;
    std::string dataDir;
    std::string configDir;
    uint64_t seed = 1;
    bool fakeClocks = true;    // headless runs, scripts and tests drive the clocks by hand
    bool memoryPrefs = false;  // preferences not written to disk
    bool fastForward = false;  // runs faster than real time: autosaves paced by real seconds
    // The language for this run ("de"); empty: the player's choice in the options, else the
    // desktop's.
    std::string language;
    // When set, the trusted clock is the system's, read from these (tests of its rules).
    SystemTrustedClock::Sources* trustedSources = nullptr;
};

}  // namespace yr
