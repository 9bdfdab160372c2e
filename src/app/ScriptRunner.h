#pragma once
#include <istream>
#include <ostream>

namespace yr {

class GameSession;

// Plays a scenario script line by line. Returns 0 when every line ran, 2 on the first bad
// line (with an error naming the line number and its text on `err`).
int RunScript(GameSession& session, std::istream& script, std::ostream& out, std::ostream& err);

}  // namespace yr
