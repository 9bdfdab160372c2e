#pragma once
#include <string>

namespace yr {

// The folder of what the window makes once and keeps (the music loop, the painted pictures):
// a cache, apart from the player's data. Earlier versions of the game kept both in the data
// folder; what they left there is removed the first time the cache folder is used.
class CacheFolder {
  public:
    // Makes the folder and clears the old copies out of the data folder; returns the folder.
    static std::string Prepare(const std::string& cacheDir, const std::string& dataDir);
    // Removes the music loops and picture folders kept in this folder; how many were there.
    static int RemoveKept(const std::string& folder);
};

}  // namespace yr
