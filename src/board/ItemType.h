#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace yr {

// The kind of an item: which generated picture it gets, and which mesh table entry it uses.
enum class ItemType : std::int32_t {
    Dagger = 0,
    Sword = 1,
    Axe = 2,
    Mace = 3,
    Bow = 4,
    Hammer = 5,
    Helmet = 6,
    Shield = 7,
    Circlet = 8,
    Wand = 9,
    Staff = 10,
    Hat = 11,
};

inline constexpr int kItemTypeCount = 12;

// Lower-case content name ("dagger") of a kind, and back (case-insensitive).
std::string_view ItemTypeName(ItemType type);
std::optional<ItemType> ParseItemType(std::string_view name);

}  // namespace yr
