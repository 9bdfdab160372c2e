#pragma once

#include <array>
#include <string>
#include <vector>

namespace yr {

// One configured sound: the key the game plays it by, its clips (one is picked per play) and
// the pitch range a play is varied within (minimum, maximum; 1 is the clip's own pitch).
struct KeySoundPair {
    std::string key;
    std::vector<std::string> clips;
    std::array<float, 2> pitchRange{1.0f, 1.0f};
};

}  // namespace yr
