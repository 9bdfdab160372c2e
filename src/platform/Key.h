#pragma once
#include <string>

namespace yr {

// The keys the game reacts to, whether pressed on a keyboard or sent by a script.
enum class Key { None, Left, Right, Up, Down, Space, Enter, Tab, Escape };

// "left", "right", "up", "down", "space", "enter", "tab", "escape" (any case); None otherwise.
Key KeyFromName(const std::string& name);

}  // namespace yr
