#pragma once
#include <string>
#include <string_view>

namespace yr {

// Replaces a small file whole: temporary file beside it, flush to disk, rename over, folder
// synced. Readers see the old file or the new one, never a mix. The same write as the save
// file's (RealFileSystem::WriteAtomically), for callers that want a yes or no.
class AtomicFile {
  public:
    // False (with the reason logged) when the file could not be replaced; the old one is kept.
    static bool Write(const std::string& path, std::string_view bytes);
};

}  // namespace yr
