#include "platform/DataPaths.h"

#include <cstdlib>
#include <filesystem>

namespace yr {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string();
}

std::string Home() {
    std::string home = Env("HOME");
    return home.empty() ? std::string(".") : home;
}

}  // namespace

DataPaths DataPaths::Resolve(const std::string& dataOverride, const std::string& configOverride,
                             const std::string& cacheOverride) {
    DataPaths p;
    if (!dataOverride.empty())
        p.dataDir = dataOverride;
    else if (!Env("YARROWEN_DATA_DIR").empty())
        p.dataDir = Env("YARROWEN_DATA_DIR");
    else if (!Env("XDG_DATA_HOME").empty())
        p.dataDir = Env("XDG_DATA_HOME") + "/yarrowen";
    else
        p.dataDir = Home() + "/.local/share/yarrowen";

    if (!configOverride.empty())
        p.configDir = configOverride;
    else if (!Env("XDG_CONFIG_HOME").empty())
        p.configDir = Env("XDG_CONFIG_HOME") + "/yarrowen";
    else
        p.configDir = Home() + "/.config/yarrowen";

    // Made when the window first keeps something there.
    if (!cacheOverride.empty())
        p.cacheDir = cacheOverride;
    else if (!Env("XDG_CACHE_HOME").empty())
        p.cacheDir = Env("XDG_CACHE_HOME") + "/yarrowen";
    else
        p.cacheDir = Home() + "/.cache/yarrowen";

    std::error_code ec;
    std::filesystem::create_directories(p.dataDir, ec);
    std::filesystem::create_directories(p.configDir, ec);
    return p;
}

}  // namespace yr
