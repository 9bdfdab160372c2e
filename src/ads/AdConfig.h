#pragma once

namespace yr {

// How one network takes part in the hub's choice.
struct AdConfig {
    bool enabled = false;
    bool alwaysShowIfAvailable = false;
    float probabilityWeight = 0.0f;
};

}  // namespace yr
