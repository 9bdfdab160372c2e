#pragma once
#include <vector>

#include "rewards/BoostDataWrapper.h"
#include "rewards/BoostType.h"
#include "rewards/MagnitudeTimePair.h"

namespace yr {

// The variants of one boost kind, with their weights, and its supercharged variant.
struct BoostTemplate {
    BoostType boostType = BoostType::Level;
    std::vector<BoostDataWrapper> boostConfigs;
    MagnitudeTimePair superchargeConfig;

    // Draws one variant by weight; the first when the draw falls off the end.
    MagnitudeTimePair GetRandomTemplate() const;
};

}  // namespace yr
