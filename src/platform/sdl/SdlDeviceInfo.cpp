/*
 * Answers questions about the device from files, from the system's routing table and from SDL. The
 * identifier is read or made once and then kept in id_, whereas reachability and screen size are
 * looked up on each call. Links pass a check of their scheme before SDL gets them.
 */
#include "platform/sdl/SdlDeviceInfo.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/Log.h"

namespace yr {
namespace {

// Writes 32 random hex digits grouped 8-4-4-4-12. With the four hyphens that makes 36 characters,
// the length DeviceId requires of a stored identifier.
std::string NewId() {
    std::random_device rd;
    std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
    std::ostringstream out;
    const char* hex = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) out << '-';
        out << hex[gen() % 16];
    }
    return out.str();
}

}  // namespace

std::string SdlDeviceInfo::DeviceId() {
    if (!id_.empty()) return id_;
    std::string path = dataDir_ + "/device-id";
    std::ifstream in(path);
    std::getline(in, id_);
    // A missing, empty or cut-off file fails this length test and is replaced by a new identifier.
    if (id_.size() == 36) return id_;
    id_ = NewId();
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    std::string tmp = path + ".tmp";
    {
        // The inner scope closes and flushes the file before the rename, which then puts the
        // finished file in place in one step.
        std::ofstream out(tmp, std::ios::trunc);
        out << id_ << '\n';
    }
    // Errors are ignored: if the folder cannot be written, the identifier still holds for this
    // object's lifetime.
    std::filesystem::rename(tmp, path, ec);
    return id_;
}

// Reachable when some interface other than loopback carries a default route.
bool SdlDeviceInfo::IsNetworkReachable() {
    std::ifstream routes("/proc/net/route");
    // Without a readable table the answer is yes, so a system that lacks it is not taken for
    // offline.
    if (!routes) return true;
    std::string line;
    // Drops the header line. In the rows after it, a destination of 00000000 in the second column
    // is the default route.
    std::getline(routes, line);
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string iface, destination;
        fields >> iface >> destination;
        if (iface != "lo" && destination == "00000000") return true;
    }
    return false;
}

Vec2 SdlDeviceInfo::ScreenSize() {
    SDL_DisplayMode mode;
    // Asking for a display mode needs SDL's video running; before that, or on failure, a portrait
    // 1080x1920 is reported.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0)
        return {static_cast<float>(mode.w), static_cast<float>(mode.h)};
    return {1080.0f, 1920.0f};
}

bool SdlDeviceInfo::IsOpenableLink(const std::string& url) {
    for (const char* scheme : {"https://", "http://", "market://", "itms-apps://", "mailto:"})
        if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme))
            return true;
    return false;
}

bool SdlDeviceInfo::OpenUrl(const std::string& url) {
    if (!IsOpenableLink(url)) {
        Log::Info("Not opening a link of an unknown kind: " + url);
        return false;
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace yr
