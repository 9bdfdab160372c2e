#pragma once
#include "rewards/MagnitudeTimePair.h"

namespace yr {

// One variant of a boost kind with its relative weight in the draw.
struct BoostDataWrapper {
    float probability = 0.0f;
    MagnitudeTimePair data;
};

}  // namespace yr
