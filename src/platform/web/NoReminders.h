#pragma once
#include "platform/LocalNotifications.h"

namespace yr {

// The browser has no reminders while the tab is closed: none are offered, so none are
// scheduled.
class NoReminders : public LocalNotifications {
  public:
    bool Initialize() override { return false; }
    void Schedule(std::int32_t, const std::string&, const std::string&, std::int32_t) override {}
    void Cancel(std::int32_t) override {}
    void CancelAll() override {}
};

}  // namespace yr
