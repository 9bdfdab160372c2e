#pragma once
#include <functional>
#include <string>

namespace yr {

// Whether the desktop's session bus is there to carry a reminder. Without one, GLib (under
// libnotify) would start a bus of its own through dbus-launch, whose daemon outlives the
// game; so reminders are shown only over a bus the session already has: one named in
// DBUS_SESSION_BUS_ADDRESS (not one to be autolaunched) or the socket $XDG_RUNTIME_DIR/bus.
class SessionBus {
  public:
    using Environment = std::function<std::string(const char* name)>;

    // From the process' own environment and files.
    static bool Reachable(std::string& why);
    // From the given environment; `isSocket` says whether a path is a socket.
    static bool Reachable(const Environment& env,
                          const std::function<bool(const std::string&)>& isSocket,
                          std::string& why);
};

}  // namespace yr
