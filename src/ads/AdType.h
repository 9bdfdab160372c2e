#pragma once
#include <cstdint>

namespace yr {

// The ad networks, in the order the hub weighs them.
enum class AdType : std::int32_t { AdMob = 0, Facebook = 1, EngineAds = 2, Tovo = 3 };

}  // namespace yr
