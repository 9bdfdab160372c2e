#pragma once
#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

// The local reminders. Only the calls the board makes when the game goes to the background
// and comes back exist so far; it is not placed in the scene yet, so the lookup finds nothing.
class NotificationController : public Component, public SceneInstance<NotificationController> {
  public:
    void Awake() override { RegisterInstance(this); }

    void ScheduleNotifications() {}
    void CancelNotifications() {}
};

}  // namespace yr
