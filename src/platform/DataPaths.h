#pragma once
#include <string>

namespace yr {

// Where the game keeps its files: the data folder (save, backups, logs), the config folder
// (preferences) and the cache (what the window makes once and may make again), from the
// command line, the environment or the XDG defaults. Relative XDG folders are ignored, as the
// XDG rules say; without HOME the account's home folder is used.
struct DataPaths {
    std::string dataDir;
    std::string configDir;
    std::string cacheDir;
    // Why no folder could be chosen (no home folder at all); empty when all are set.
    std::string problem;

    // The folders, without touching the disk.
    static DataPaths Choose(const std::string& dataOverride, const std::string& configOverride,
                            const std::string& cacheOverride = "");
    // The folders, the data and config ones made when missing.
    static DataPaths Resolve(const std::string& dataOverride, const std::string& configOverride,
                             const std::string& cacheOverride = "");
    std::string PreferencesFile() const { return configDir + "/preferences.json"; }
    std::string LogFile() const { return dataDir + "/yarrowen.log"; }
    // Left by a crash for the next start: where its report is.
    std::string CrashNoteFile() const { return dataDir + "/last-crash.txt"; }
};

}  // namespace yr
