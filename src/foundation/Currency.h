#pragma once

namespace yr {

// The three currencies of the game. The values are stored and bound by number.
enum class Currency { Gold = 0, Gems = 1, SoulGems = 2 };

}  // namespace yr
