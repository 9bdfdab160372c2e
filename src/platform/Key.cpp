#include "platform/Key.h"

#include <algorithm>
#include <cctype>

namespace yr {

Key KeyFromName(const std::string& name) {
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const struct {
        const char* name;
        Key key;
    } kNames[] = {{"left", Key::Left},    {"right", Key::Right}, {"up", Key::Up},
                  {"down", Key::Down},    {"space", Key::Space}, {"enter", Key::Enter},
                  {"return", Key::Enter}, {"tab", Key::Tab},     {"escape", Key::Escape}};
    for (const auto& k : kNames)
        if (n == k.name) return k.key;
    return Key::None;
}

}  // namespace yr
