/*
 * Reads the identifier from a file in the config folder, or makes one and writes it there for
 * later runs to find.
 */
#include "platform/LocalDeviceInfo.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace yr {
namespace {

std::string NewIdentifier() {
    std::random_device device;
    std::mt19937_64 bits((static_cast<uint64_t>(device()) << 32) ^ device());
    uint64_t a = bits(), b = bits();
    // The literal 4 and the 0x8000 bit are the version and variant marks of a random UUID.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", a >> 32, (a >> 16) & 0xFFFF,
                       a & 0xFFF, ((b >> 48) & 0x3FFF) | 0x8000, b & 0xFFFFFFFFFFFFull);
}

}  // namespace

LocalDeviceInfo::LocalDeviceInfo(std::string configDir) {
    std::string path = configDir + "/device-id";
    std::ifstream in(path);
    std::getline(in, id_);
    // 36 is the 8-4-4-4-12 form with its four hyphens; a missing or empty file fails this test.
    if (id_.size() == 36) return;
    id_ = NewIdentifier();
    if (!AtomicFile::Write(path, id_ + "\n")) Log::Error("Could not keep the device id in " + path);
}

bool LocalDeviceInfo::OpenUrl(const std::string& url) {
    Log::Info("Link not opened without a window: " + url);
    return false;
}

}  // namespace yr
