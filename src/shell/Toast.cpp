/*
 * Shows the node and hides it after a wait; a repeated Show stops the earlier wait, so the time
 * counts from the last call.
 */
#include "shell/Toast.h"

#include "platform/Node.h"

namespace yr {

void Toast::Show() {
    if (pending_) StopRoutine(pending_);
    GetNode()->SetActive(true);
    pending_ = StartRoutine(HideAfter(seconds));
}

bool Toast::Showing() const {
    return GetNode()->ActiveSelf();
}

Routine Toast::HideAfter(double wait) {
    co_await WaitSeconds(wait);
    pending_ = 0;
    GetNode()->SetActive(false);
}

}  // namespace yr
