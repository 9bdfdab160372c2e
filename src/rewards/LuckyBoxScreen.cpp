/*
 * Routes the back gesture to the manager's PressDone, or closes directly without one.
 */
#include "rewards/LuckyBoxScreen.h"

#include "rewards/LuckyBoxManager.h"

namespace yr {

void LuckyBoxScreen::CloseForBack() {
    if (manager) {
        manager->PressDone();
    } else {
        Close();
    }
}

}  // namespace yr
