#pragma once
#include <string>
#include <vector>

#include "board/Reminders.h"
#include "foundation/INotify.h"
#include "foundation/Notification.h"
#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

// The local reminders: when the game goes to the background it asks every INotify object of
// the scene for its reminders and hands them to the device; coming back cancels them all.
// The player's "notificationsEnabled" preference switches them off.
class NotificationController : public Component,
                               public SceneInstance<NotificationController>,
                               public Reminders {
  public:
    void Awake() override { RegisterInstance(this); }
    void Start() override;

    void ScheduleNotifications() override;
    void CancelNotifications() override;
    void ScheduleNotification(const Notification& notification);

    // What the device's service reports once it is ready.
    void OnNotificationsInitialized();

    std::vector<INotify*> notificationSetters;
    std::vector<Notification> notifications;  // configured reminders, beside the board's
    bool notificationsReady = false;
    bool notificationsEnabled = true;
};

}  // namespace yr
