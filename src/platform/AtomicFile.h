#pragma once
#include <string>
#include <string_view>

namespace yr {

// Replaces a small file whole: temporary file beside it, flush to disk, rename over.
// Readers see the old file or the new one, never a mix.
class AtomicFile {
public:
    static bool Write(const std::string& path, std::string_view bytes);
};

}  // namespace yr
