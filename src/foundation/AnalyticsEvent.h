#pragma once

#include <cstdint>

namespace yr {

// The analytics events of the game; each is sent under its member's name.
enum class AnalyticsEvent : std::int32_t {
    Purchase = 0,
    NewItemUnlock = 1,
    Reset = 2,
    OpenVault = 3,
    LuckyBox = 4,
    WatchAd = 5,
};

}  // namespace yr
