#pragma once

namespace yr {

// What one press of a gold upgrade's buy button buys under the screen's selector (x1, x10,
// Max): how many levels, their own prices added up, and whether the gold pays for each in turn.
struct UpgradeBatch {
    int levels = 0;
    double price = 0.0;
    bool affordable = false;
};

}  // namespace yr
