/*
 * Converts item kinds, colours and banding colours to their content names and back. Each enum has
 * one table, and an enumerator's number is its position there, so NameAt indexes by the number and
 * Find casts the matching position back to the enum.
 */
#include <algorithm>
#include <array>
#include <cctype>

#include "board/ItemColour.h"
#include "board/ItemType.h"

namespace yr {
namespace {

// The order must follow the enumerators: "bow" stands at position 4 because ItemType::Bow is 4.
// Too few names still compile and leave empty entries at the end.
constexpr std::array<std::string_view, kItemTypeCount> kTypeNames = {
    "dagger", "sword",  "axe",     "mace", "bow",   "hammer",
    "helmet", "shield", "circlet", "wand", "staff", "hat"};
constexpr std::array<std::string_view, kItemColourCount> kColourNames = {
    "Red", "White", "Black", "Purple", "Brown", "Blue", "Green"};
constexpr std::array<std::string_view, kSecondaryColourCount> kBandingNames = {"Gold", "Silver"};

bool SameLetters(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char can hold, hence the
               // casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

template <class E, size_t N>
std::optional<E> Find(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i) {
        if (SameLetters(names[i], name)) return static_cast<E>(i);
    }
    return std::nullopt;
}

template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int index) {
    return index >= 0 && index < static_cast<int>(N) ? names[index] : std::string_view("?");
}

}  // namespace

std::string_view ItemTypeName(ItemType type) {
    return NameAt(kTypeNames, static_cast<int>(type));
}
std::optional<ItemType> ParseItemType(std::string_view name) {
    return Find<ItemType>(kTypeNames, name);
}
std::string_view ItemColourName(ItemColour colour) {
    return NameAt(kColourNames, static_cast<int>(colour));
}
std::optional<ItemColour> ParseItemColour(std::string_view name) {
    return Find<ItemColour>(kColourNames, name);
}
std::string_view SecondaryColourName(SecondaryColour colour) {
    return NameAt(kBandingNames, static_cast<int>(colour));
}
std::optional<SecondaryColour> ParseSecondaryColour(std::string_view name) {
    return Find<SecondaryColour>(kBandingNames, name);
}

}  // namespace yr
