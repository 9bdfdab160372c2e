/*
 * Writes a rune as two numbers joined by a bar and reads it back, checking both against the known
 * ranges before they become enum values.
 */
#include "board/Rune.h"

#include <charconv>

namespace yr {
namespace {

std::optional<int> ParseWhole(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse stops at the first character it cannot use, so the end check is what refuses "2x".
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

Rune Rune::FromText(const std::string& text) {
    size_t bar = text.find('|');
    if (bar == std::string::npos) return Rune();
    size_t next = text.find('|', bar + 1);
    auto effect = ParseWhole(text.substr(0, bar));
    // In "2|3|9" the bars are at 1 and 3, so the tier is one character long and the last piece is
    // ignored.
    auto tier = ParseWhole(text.substr(bar + 1, next == std::string::npos ? next : next - bar - 1));
    // An effect or tier the game does not know would index past the rune tables.
    if (!effect || !tier || *effect < 0 || *effect >= kRuneEffectCount || *tier < 0 ||
        *tier >= kTierCount)
        return Rune();
    return Rune(static_cast<RuneEffect>(*effect), static_cast<Tier>(*tier));
}

std::string Rune::SaveRune() const {
    return std::to_string(static_cast<int>(runeEffect)) + "|" +
           std::to_string(static_cast<int>(runeTier));
}

}  // namespace yr
