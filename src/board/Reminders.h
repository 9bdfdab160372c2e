#pragma once

namespace yr {

// The local reminders as the board uses them: scheduled when the game goes to the background
// and cancelled when it comes back. The reminders' controller plugs in here.
class Reminders {
  public:
    virtual ~Reminders() = default;
    virtual void ScheduleNotifications() = 0;
    virtual void CancelNotifications() = 0;
};

}  // namespace yr
