#pragma once
#include "rewards/BoostType.h"
#include "rewards/MagnitudeTimePair.h"

namespace yr {

// A boost on offer or running.
struct Boost {
    BoostType boostType = BoostType::Level;
    bool superCharged = false;
    MagnitudeTimePair boostData;
};

}  // namespace yr
