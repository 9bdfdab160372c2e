// The reminder thread waits on the earliest reminder while the game keeps scheduling more.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/DesktopNotifications.h"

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

}  // namespace
}  // namespace yr::test
