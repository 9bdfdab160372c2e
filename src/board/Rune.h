#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace yr {

// What a rune does to its slot: more income, faster spawning, or a chance of double income.
enum class RuneEffect : std::int32_t { Earnings = 0, Haste = 1, Fortune = 2 };

// How strong a rune is.
enum class Tier : std::int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };

inline constexpr int kRuneEffectCount = 3;
inline constexpr int kTierCount = 5;

// A rune placed on a board slot: an effect and a tier. Its text form is effect "|" tier
// (for example 2|3 for an Epic Fortune rune).
struct Rune {
    RuneEffect runeEffect = RuneEffect::Earnings;
    Tier runeTier = Tier::Common;

    Rune() = default;
    Rune(RuneEffect effect, Tier tier) : runeEffect(effect), runeTier(tier) {}

    // Reads "effect|tier". A text whose first two pieces are not both whole numbers of a
    // known effect and tier gives an Earnings Common rune.
    static Rune FromText(const std::string& text);
    std::string SaveRune() const;

    bool operator==(const Rune&) const = default;
};

}  // namespace yr
