#pragma once
#include <vector>

#include "foundation/Notification.h"

namespace yr {

// An object that wants local reminders: it appends them to the list when asked.
class INotify {
  public:
    virtual ~INotify() = default;
    virtual void CompileNotifications(std::vector<Notification>& list) = 0;
};

}  // namespace yr
