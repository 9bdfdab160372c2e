#pragma once
#include <string>

namespace yr {

// Where the game keeps its files: the data folder (save, backups, logs) and the config
// folder (preferences), from the command line, the environment or the XDG defaults.
struct DataPaths {
    std::string dataDir;
    std::string configDir;

    static DataPaths Resolve(const std::string& dataOverride, const std::string& configOverride);
    std::string PreferencesFile() const { return configDir + "/preferences.json"; }
    std::string LogFile() const { return dataDir + "/yarrowen.log"; }
};

}  // namespace yr
