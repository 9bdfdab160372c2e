#pragma once
#include <string>

#include "platform/ActionRegistry.h"

namespace yr {

// One day of the login calendar: its tile, its pop-up and what claiming it pays.
struct DailyRewardDay {
    std::string title;
    std::string description;
    std::string sprite;
    ActionList onClaimAction;
};

}  // namespace yr
