#pragma once
#include <string>

namespace yr {

// Where the game keeps its files: the data folder (save, backups, logs) and the config
// folder (preferences), from the command line, the environment or the XDG defaults. Relative
// XDG folders are ignored, as the XDG rules say; without HOME the account's home folder is used.
struct DataPaths {
    std::string dataDir;
    std::string configDir;
    // Why no folder could be chosen (no home folder at all); empty when both are set.
    std::string problem;

    // The folders, without touching the disk.
    static DataPaths Choose(const std::string& dataOverride, const std::string& configOverride);
    // The folders, made when missing.
    static DataPaths Resolve(const std::string& dataOverride, const std::string& configOverride);
    std::string PreferencesFile() const { return configDir + "/preferences.json"; }
    std::string LogFile() const { return dataDir + "/yarrowen.log"; }
};

}  // namespace yr
