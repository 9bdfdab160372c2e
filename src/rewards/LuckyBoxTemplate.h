#pragma once
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "board/Rune.h"

namespace yr {

// One box tier as content: its closed picture, how its runes are laid out in rows, and how
// likely each rune tier is (relative weights, indexed by rune tier).
struct LuckyBoxTemplate {
    Tier tier = Tier::Common;
    std::string sprite;
    std::vector<std::int32_t> format;  // runes per row
    std::vector<float> probabilities;

    int Count() const { return std::accumulate(format.begin(), format.end(), 0); }
};

}  // namespace yr
