#pragma once
#include <string>

namespace yr::BuildInfo {

// The game's version (the project's) and the commit it was built from ("unknown" outside a
// git checkout; "-dirty" when the tree had changes).
const char* Version();
const char* Commit();

// "PROGRAM VERSION (commit COMMIT)": what --version prints and each log starts with.
inline std::string VersionLine(const std::string& program) {
    return program + " " + Version() + " (commit " + Commit() + ")";
}

}  // namespace yr::BuildInfo
