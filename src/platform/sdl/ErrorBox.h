#pragma once
#include <string>

namespace yr {

// A message box for an error that stops the game before its window opens, so that a player
// who started it from a desktop menu sees why nothing appeared.
class ErrorBox {
  public:
    // False when no box could be shown (no display); the caller has printed the text anyway.
    static bool Show(const std::string& title, const std::string& message);
};

}  // namespace yr
