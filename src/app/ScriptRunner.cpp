/*
 * Feeds a script's lines to one ScenarioCommands object and turns the first problem text into an
 * error and exit code.
 */
#include "app/ScriptRunner.h"

#include <string>

#include "app/GameSession.h"
#include "app/ScenarioCommands.h"

namespace yr {

int RunScript(GameSession& session, std::istream& script, std::ostream& out, std::ostream& err) {
    ScenarioCommands commands(session, out);
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string problem = commands.Run(line);
        if (!problem.empty()) {
            err << "script line " << number << ": \"" << line << "\": " << problem << '\n';
            return 2;
        }
        // A line that quits the game, or a raised stop flag, ends the script early, still with 0.
        if (session.GetScene().HasQuit() || (session.stopFlag && *session.stopFlag)) break;
    }
    return 0;
}

}  // namespace yr
