/*
 * Turns the atomic write's FileError into a logged line and a false result.
 */
#include "platform/AtomicFile.h"

#include <cstdint>

#include "platform/FileError.h"
#include "platform/Log.h"
#include "platform/RealFileSystem.h"

namespace yr {

bool AtomicFile::Write(const std::string& path, std::string_view bytes) {
    static RealFileSystem files;
    try {
        files.WriteAtomically(
            path, ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        // Reached only when the write did not throw; an exception other than FileError passes on
        // to the caller.
        return true;
    } catch (const FileError& error) {
        Log::Error(std::string("Could not write ") + path + ": " + error.what());
        return false;
    }
}

}  // namespace yr
