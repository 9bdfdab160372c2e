#pragma once
#include <string>

#include "platform/ActionRegistry.h"

namespace yr {

// One sector of the spin wheel: what the reward screen shows and what claiming it does.
struct WheelReward {
    std::string name;
    std::string description;
    std::string image;   // sprite id
    std::string amount;  // how much, on its sector: "10", "4h"
    ActionList onTrigger;
};

}  // namespace yr
