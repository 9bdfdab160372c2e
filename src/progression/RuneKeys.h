#pragma once

namespace yr {

// The store key of the rune inventory: the non-zero counts as effect~tier~count joined by "#".
inline constexpr const char* kRuneInventoryKey = "runeInv";

}  // namespace yr
