#pragma once
#include <string>

#include "platform/ActionRegistry.h"

namespace yr {

// A promo code and the actions it runs, once per save.
struct CheatCode {
    std::string code;
    ActionList onTrigger;

    void Trigger() const { onTrigger.Invoke(); }
};

}  // namespace yr
