#include "platform/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace yr {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string();
}

bool Absolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

// An XDG base folder: the rules ignore a relative one as invalid.
std::string XdgBase(const char* name) {
    const std::string value = Env(name);
    return Absolute(value) ? value : std::string();
}

// $HOME, else (unset, empty or relative) the account's home folder from the password
// database, as the desktop's own libraries do; empty when neither gives an absolute folder.
std::string Home() {
    const std::string home = Env("HOME");
    if (Absolute(home)) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        Absolute(found->pw_dir ? found->pw_dir : ""))
        return found->pw_dir;
    return {};
}

// The override, else the XDG folder + "/yarrowen", else home + the default; empty when there
// is no home to go by.
std::string Choose(const std::string& override, const std::string& xdg,
                   const std::string& homeDefault) {
    if (!override.empty()) return override;
    if (!xdg.empty()) return xdg + "/yarrowen";
    const std::string home = Home();
    return home.empty() ? std::string() : home + homeDefault;
}

}  // namespace

DataPaths DataPaths::Choose(const std::string& dataOverride, const std::string& configOverride,
                            const std::string& cacheOverride) {
    DataPaths p;
    const std::string ownData = Env("YARROWEN_DATA_DIR");
    p.dataDir = yr::Choose(dataOverride.empty() ? ownData : dataOverride, XdgBase("XDG_DATA_HOME"),
                           "/.local/share/yarrowen");
    p.configDir = yr::Choose(configOverride, XdgBase("XDG_CONFIG_HOME"), "/.config/yarrowen");
    // Made when the window first keeps something there.
    p.cacheDir = yr::Choose(cacheOverride, XdgBase("XDG_CACHE_HOME"), "/.cache/yarrowen");
    if (p.dataDir.empty() || p.configDir.empty() || p.cacheDir.empty())
        p.problem =
            "there is no home folder to keep the save in (HOME is not set and the account has "
            "none); set HOME, or use --data-dir, --config-dir and --cache-dir";
    return p;
}

DataPaths DataPaths::Resolve(const std::string& dataOverride, const std::string& configOverride,
                             const std::string& cacheOverride) {
    DataPaths p = Choose(dataOverride, configOverride, cacheOverride);
    if (!p.problem.empty()) return p;
    std::error_code ec;
    std::filesystem::create_directories(p.dataDir, ec);
    std::filesystem::create_directories(p.configDir, ec);
    return p;
}

}  // namespace yr
