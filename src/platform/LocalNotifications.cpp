/*
 * Hands out the installed service, or one shared recording object while the installed pointer is
 * null.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>

namespace yr {
namespace {

LocalNotifications* installed = nullptr;

}  // namespace

LocalNotifications& LocalNotifications::Service() {
    static RecordingLocalNotifications standIn;
    return installed ? *installed : standIn;
}

void LocalNotifications::Install(LocalNotifications* service) {
    // Only the pointer is kept, so the caller still owns the service.
    installed = service;
}

void RecordingLocalNotifications::Cancel(std::int32_t id) {
    std::erase_if(pending, [id](const Reminder& r) { return r.id == id; });
}

}  // namespace yr
