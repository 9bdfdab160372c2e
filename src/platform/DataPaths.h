#pragma once
#include <string>

namespace yr {

// Where the game keeps its files: the data folder (save, backups, logs), the config folder
// (preferences) and the cache (what the window makes once and may make again), from the
// command line, the environment or the XDG defaults.
struct DataPaths {
    std::string dataDir;
    std::string configDir;
    std::string cacheDir;

    static DataPaths Resolve(const std::string& dataOverride, const std::string& configOverride,
                             const std::string& cacheOverride = "");
    std::string PreferencesFile() const { return configDir + "/preferences.json"; }
    std::string LogFile() const { return dataDir + "/yarrowen.log"; }
    // Left by a crash for the next start: where its report is.
    std::string CrashNoteFile() const { return dataDir + "/last-crash.txt"; }
};

}  // namespace yr
