/*
 * Tells whether a D-Bus session bus is there to connect to, without connecting. An address in the
 * environment decides first, then the socket in the runtime directory; why is written only when
 * the answer is no. The lookups are passed in, so the decision can run without a real environment.
 */
#include "platform/SessionBus.h"

#include <sys/stat.h>

#include <cstdlib>

namespace yr {

bool SessionBus::Reachable(const Environment& env,
                           const std::function<bool(const std::string&)>& isSocket,
                           std::string& why) {
    const std::string address = env("DBUS_SESSION_BUS_ADDRESS");
    if (!address.empty()) {
        // Comparing with 0 accepts the prefix only at the very start. Any other address is taken
        // at its word.
        if (address.rfind("autolaunch:", 0) != 0) return true;
        why = "the session bus would have to be started (" + address + ")";
        return false;
    }
    const std::string runtime = env("XDG_RUNTIME_DIR");
    if (!runtime.empty() && isSocket(runtime + "/bus")) return true;
    why = "no session bus (DBUS_SESSION_BUS_ADDRESS is not set and $XDG_RUNTIME_DIR/bus is absent)";
    return false;
}

bool SessionBus::Reachable(std::string& why) {
    auto env = [](const char* name) {
        const char* value = std::getenv(name);
        // getenv gives null for an unset variable, which a std::string must not be built from;
        // unset and empty thus count alike.
        return std::string(value ? value : "");
    };
    auto isSocket = [](const std::string& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
    };
    return Reachable(env, isSocket, why);
}

}  // namespace yr
