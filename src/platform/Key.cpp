/*
 * Translates between keys, characters and names. The letter conversions do arithmetic on the enum,
 * so Key::A to Key::Z must stay contiguous and in alphabetical order.
 */
#include "platform/Key.h"

#include <algorithm>
#include <cctype>

namespace yr {

Key LetterKey(char letter) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (lower < 'a' || lower > 'z') return Key::None;
    // 'c' lies 2 past 'a', so it gives the key 2 past Key::A, which is Key::C.
    return static_cast<Key>(static_cast<int>(Key::A) + (lower - 'a'));
}

std::string KeyCap(Key key) {
    if (key >= Key::A && key <= Key::Z)
        return std::string(
            1, static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(Key::A))));
    // Letters were answered by range above; a new key without a case here reads as empty.
    switch (key) {
        case Key::Question:
            return "?";
        case Key::F1:
            return "F1";
        case Key::Escape:
            return "Esc";
        case Key::Tab:
            return "Tab";
        case Key::Space:
            return "Space";
        case Key::Enter:
            return "Enter";
        case Key::Left:
            return "\u2190";
        case Key::Right:
            return "\u2192";
        case Key::Up:
            return "\u2191";
        case Key::Down:
            return "\u2193";
        case Key::None:
        default:
            return {};
    }
}

Key KeyFromName(const std::string& name) {
    std::string n = name;
    // Only the input is lowered, so a name in the table below must be lower case to match.
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Other single characters, such as "?", go on to the table.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return LetterKey(n[0]);
    static const struct {
        const char* name;
        Key key;
    } kNames[] = {{"left", Key::Left},         {"right", Key::Right}, {"up", Key::Up},
                  {"down", Key::Down},         {"space", Key::Space}, {"enter", Key::Enter},
                  {"return", Key::Enter},      {"tab", Key::Tab},     {"escape", Key::Escape},
                  {"question", Key::Question}, {"?", Key::Question},  {"f1", Key::F1}};
    for (const auto& k : kNames)
        if (n == k.name) return k.key;
    return Key::None;
}

}  // namespace yr
