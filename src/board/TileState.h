#pragma once
#include <cstdint>

namespace yr {

// What a board slot is doing: holding a paying item, empty (showing the next spawn greyed),
// a display-only tile, or holding an item that slides into an automatic merge.
enum class TileState : std::int32_t { Active = 0, Empty = 1, Display = 2, Merging = 3 };

}  // namespace yr
