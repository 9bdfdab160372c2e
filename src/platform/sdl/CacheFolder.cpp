/*
 * Makes the cache folder and clears generated files out of the data folder. File errors met in
 * making the folder or removing an entry do not stop the start: they are left in error codes.
 */
#include "platform/sdl/CacheFolder.h"

#include <filesystem>

#include "platform/Log.h"

namespace yr {
namespace {

namespace fs = std::filesystem;

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const char* start) {
    return text.rfind(start, 0) == 0;
}

// The names MusicCache and PictureCache give what they keep.
bool IsKept(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    std::error_code ec;
    if (StartsWith(name, "pictures-")) return entry.is_directory(ec);
    return StartsWith(name, "music-") && entry.path().extension() == ".pcm" &&
           entry.is_regular_file(ec);
}

}  // namespace

int CacheFolder::RemoveKept(const std::string& folder) {
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!IsKept(entry)) continue;
        // Each entry has its own error, so one that cannot be removed is left out of the count and
        // the rest are still tried.
        std::error_code gone;
        fs::remove_all(entry.path(), gone);
        if (!gone) ++removed;
    }
    return removed;
}

std::string CacheFolder::Prepare(const std::string& cacheDir, const std::string& dataDir) {
    std::error_code ec;
    fs::create_directories(cacheDir, ec);
    // The folder is made first because equivalent needs both paths to exist. It compares what the
    // paths lead to, not their spelling, so a cache kept in the data folder itself is not wiped.
    if (!dataDir.empty() && !fs::equivalent(cacheDir, dataDir, ec))
        if (int removed = RemoveKept(dataDir))
            Log::Info("Removed " + std::to_string(removed) +
                      " kept pictures and music from the data folder: they live in " + cacheDir +
                      " now");
    return cacheDir;
}

}  // namespace yr
