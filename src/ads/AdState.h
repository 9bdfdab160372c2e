#pragma once
#include <cstdint>

namespace yr {

// Where the AdMob adapter's rewarded video is.
enum class AdState : std::int32_t { NotReady = 0, Ready = 1, Started = 2, Complete = 3 };

}  // namespace yr
