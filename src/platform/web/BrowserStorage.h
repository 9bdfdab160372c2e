#pragma once
#include <string>

namespace yr {

// The game's folder kept in the browser's IndexedDB: mounted over the page's in-memory files
// (IDBFS), read whole before the game starts, and written back on the page's next turn
// after a file under it changed: what changed in one turn goes in one IndexedDB
// transaction, so storage holds one whole moment and the save's own rules (a temporary file
// renamed over, backups, damaged files kept) hold unchanged. The page counts the writes
// (`Module.yarrowenStorage`).
class BrowserStorage {
  public:
    static constexpr const char* kRoot = "/yarrowen";

    // Mounts and reads the folder, then calls `loaded` on a later turn of the page: false when
    // IndexedDB refused (the page's console says why), and the game then runs on memory.
    using Loaded = void (*)(bool ok);
    static void Load(Loaded loaded);
    // Writes what changed at once: the page is going away.
    static void SaveNow();
};

}  // namespace yr
