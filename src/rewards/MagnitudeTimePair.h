#pragma once

namespace yr {

// How strong a boost is (a multiplier, or whole levels) and how many seconds it lasts.
struct MagnitudeTimePair {
    float magnitude = 1.0f;
    float time = 0.0f;
};

}  // namespace yr
