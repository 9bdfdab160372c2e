#pragma once
#include <cstdint>
#include <functional>

namespace yr {

// How a rewarded advert ended; only Success earns the reward.
enum class AdResult : std::int32_t { Fail = 0, Skip = 1, Success = 2 };

// Called once with the outcome of a shown advert.
using AdResultCallback = std::function<void(AdResult)>;

}  // namespace yr
