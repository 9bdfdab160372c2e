#pragma once
#include <cstdint>
#include <string>

#include "platform/TrustedClock.h"

namespace yr::test {

// The boot id, the boot-time clock and the wall clock as a test sets them.
struct ScriptedClockSources : SystemTrustedClock::Sources {
    std::string boot = "boot-a";
    int64_t bootSeconds = 1000;
    int64_t wall = 1'800'000'000;
    std::string BootId() override { return boot; }
    int64_t BootSeconds() override { return bootSeconds; }
    int64_t WallSeconds() override { return wall; }
};

}  // namespace yr::test
