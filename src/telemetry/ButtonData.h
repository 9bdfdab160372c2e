#pragma once
#include <string>

#include "platform/ActionRegistry.h"

namespace yr {

// One button of a notice's pop-up: shown or not, its text, and what it does.
struct ButtonData {
    bool enabled = false;
    std::string buttonText;
    ActionList onTrigger;

    void Trigger() const { onTrigger.Invoke(); }
};

}  // namespace yr
