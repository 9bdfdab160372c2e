#pragma once
#include <cstdint>

namespace yr {

// Counting down to the next offer, a boost on offer, or a boost running.
enum class BoostState : std::int32_t { Waiting = 0, Available = 1, Active = 2 };

}  // namespace yr
