#pragma once
#include <optional>
#include <string_view>

namespace yr {

// Body colour of an item picture; keys the main-colour table.
enum class ItemColour { Red = 0, White = 1, Black = 2, Purple = 3, Brown = 4, Blue = 5, Green = 6 };

// Banding (trim) colour of an item picture; keys the banding-colour table.
enum class SecondaryColour { Gold = 0, Silver = 1 };

inline constexpr int kItemColourCount = 7;
inline constexpr int kSecondaryColourCount = 2;

// Content names ("Red", "Gold"), matched case-insensitively.
std::string_view ItemColourName(ItemColour colour);
std::optional<ItemColour> ParseItemColour(std::string_view name);
std::string_view SecondaryColourName(SecondaryColour colour);
std::optional<SecondaryColour> ParseSecondaryColour(std::string_view name);

}  // namespace yr
