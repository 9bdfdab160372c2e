/*
 * Collects reminders and hands them to the device's local notification service. Start initializes
 * the service; success sets notificationsReady, clears what was still scheduled and finds the
 * scene's INotify objects. Until then ScheduleNotifications and CancelNotifications do nothing.
 */
#include "telemetry/NotificationController.h"

#include <limits>
#include <random>

#include "platform/LocalNotifications.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "shell/ShellKeys.h"

namespace yr {

void NotificationController::Start() {
    if (LocalNotifications::Service().Initialize()) OnNotificationsInitialized();
}

void NotificationController::OnNotificationsInitialized() {
    notificationsReady = true;
    LocalNotifications::Service().CancelAll();
    if (Scene* scene = GetScene()) notificationSetters = scene->FindAllObjectsOfType<INotify>();
}

void NotificationController::ScheduleNotifications() {
    // Read afresh on each call, so a changed setting counts the next time. A preference never set
    // reads as 2, which means on; 0 or less means off.
    notificationsEnabled = Services::Prefs().GetInt(kNotificationsEnabledPref, 2) > 0;
    if (!notificationsReady || !notificationsEnabled) return;
    // The setters add to a copy; otherwise their reminders would pile up in the configured list
    // with each call.
    std::vector<Notification> list = notifications;
    for (INotify* setter : notificationSetters) setter->CompileNotifications(list);
    for (const Notification& notification : list) ScheduleNotification(notification);
}

void NotificationController::CancelNotifications() {
    if (notificationsReady) LocalNotifications::Service().CancelAll();
}

void NotificationController::ScheduleNotification(const Notification& notification) {
    // A generator of its own: reminders must not shift the game's scripted random draws.
    static std::minstd_rand ids(std::random_device{}());
    const auto id = std::uniform_int_distribution<std::int32_t>(
        0, std::numeric_limits<std::int32_t>::max() - 1)(ids);
    std::string message;
    // With no messages, size() - 1 would wrap round to a huge index, so the reminder goes out with
    // an empty text.
    if (!notification.allMessages.empty())
        message = notification.allMessages[std::uniform_int_distribution<size_t>(
            0, notification.allMessages.size() - 1)(ids)];
    LocalNotifications::Service().Schedule(id, notification.title, message, notification.seconds);
}

}  // namespace yr
