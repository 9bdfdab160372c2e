#pragma once
#include <string>

namespace yr {

// The keys the game reacts to, whether pressed on a keyboard or sent by a script: the arrows,
// Space, Enter, Tab and Escape play and navigate; the letters, "?" and F1 are shortcuts.
enum class Key {
    None,
    Left,
    Right,
    Up,
    Down,
    Space,
    Enter,
    Tab,
    Escape,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Question,
    F1,
};

// "left", "right", "up", "down", "space", "enter", "tab", "escape", a letter "a" to "z",
// "question" (or "?") and "f1", in any case; None otherwise.
Key KeyFromName(const std::string& name);
// The letter's key for 'a' … 'z' (either case); None otherwise.
Key LetterKey(char letter);
// The key as its cap reads: "U", "?", "F1", "Esc"; empty for None.
std::string KeyCap(Key key);

}  // namespace yr
