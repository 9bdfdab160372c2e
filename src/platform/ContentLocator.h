#pragma once
#include <string>
#include <vector>

namespace yr {

// Finds the game's content from where the running program is, never from the current
// folder: beside the program (the build folder links its content there), then the data
// folder of the prefix it is installed in (bin/../share/yarrowen/content, wherever the
// prefix was moved), then the data folder of the prefix it was built for.
class ContentLocator {
  public:
    // The folder given on the command line when there is one, else the first place that
    // holds content; empty when none does.
    static std::string Find(const std::string& given = "");
    // Where Find looks, in order, for a program at this path.
    static std::vector<std::string> Places(const std::string& program);
    // The running program's own path (/proc/self/exe), empty when it cannot be read.
    static std::string ProgramPath();
    // "cannot find the game's content (looked in ...); give --content DIR"
    static std::string NotFoundMessage();
};

}  // namespace yr
