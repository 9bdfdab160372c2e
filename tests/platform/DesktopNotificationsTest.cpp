// The reminder thread waits on the earliest reminder while the game keeps scheduling more.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/DesktopNotifications.h"
#include "platform/SessionBus.h"

namespace yr::test {
namespace {

// The thread's wait must not hold on to a reminder that a later Schedule moves (the address
// sanitizer build catches it).
TEST(DesktopNotificationsTest, SchedulingWhileTheThreadWaitsOnAnEarlierReminderIsSafe) {
    DesktopNotifications reminders;
    reminders.Schedule(1, "First", "Due in an hour", 3600);
    for (int id = 2; id < 200; ++id) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        reminders.Schedule(id, "More", "Due later", 7200 + id);
        if (id % 50 == 0) reminders.Cancel(id - 1);
    }
    reminders.CancelAll();
}

// A bus GLib would have to start itself (its daemon outliving the game) is no bus: libnotify is
// not opened then.
TEST(DesktopNotificationsTest, RemindersGoOnlyOverABusTheSessionHas) {
    struct Case {
        const char* address;
        const char* runtimeDir;
        bool socket;
        bool reachable;
    };
    const Case cases[] = {
        {"unix:path=/run/user/1000/bus", "", false, true},
        {"", "/run/user/1000", true, true},
        {"", "/run/user/1000", false, false},
        {"", "", false, false},
        {"autolaunch:", "/run/user/1000", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " " + c.runtimeDir);
        auto env = [&c](const char* name) -> std::string {
            if (std::string(name) == "DBUS_SESSION_BUS_ADDRESS") return c.address;
            if (std::string(name) == "XDG_RUNTIME_DIR") return c.runtimeDir;
            return "";
        };
        std::string socketAsked;
        auto isSocket = [&](const std::string& path) {
            socketAsked = path;
            return c.socket;
        };
        std::string why;
        EXPECT_EQ(SessionBus::Reachable(env, isSocket, why), c.reachable);
        EXPECT_EQ(why.empty(), c.reachable);
        if (!*c.address && *c.runtimeDir)
            EXPECT_EQ(socketAsked, std::string(c.runtimeDir) + "/bus");
    }
}

}  // namespace
}  // namespace yr::test
