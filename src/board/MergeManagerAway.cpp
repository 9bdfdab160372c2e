// Board manager: going to the background and coming back — saving the board and the times
// left, catching up on spawns, and offering the gold earned while away.
#include "board/MergeManager.h"
#include "foundation/SaveManager.h"
#include "platform/DeviceClock.h"
#include "platform/Services.h"
#include "platform/TrustedClock.h"
#include "progression/SoulGemMenu.h"
#include "progression/TimeSinceAwayHandler.h"
#include "telemetry/NotificationController.h"

namespace yr {

void MergeManager::OnApplicationPause(bool paused) {
    if (paused) {
        if (gameStarted) {
            SaveLevel();
            SaveManager::SetString(kTimeLeftKey, SaveDateTime(Services::Device().Now()));
            SaveManager::SetString(selectedShop + "Left", SaveDateTime(Services::Trusted().Now()));
            SaveManager::Save();
        }
        if (!isWaitingForAd)
            if (auto* notifications = NotificationController::Instance())
                notifications->ScheduleNotifications();
        return;
    }
    if (spawnPaused) return;
    StartRoutine(ReturnToGame());
    if (currentShop == 0 || GetShopUnlocked(currentShop)) {
        const DateTime now = Services::Trusted().Now();
        std::string left;
        if (SaveManager::HasKey(selectedShop + "Left")) {
            left = SaveManager::GetString(selectedShop + "Left", "");
        } else if (currentShop != 0) {
            HandleReturnToShop(now);
            if (auto* notifications = NotificationController::Instance())
                notifications->CancelNotifications();
            return;
        } else {
            left = SaveManager::GetString(kTimeLeftKey, "");
        }
        HandleReturnToShop(GetDateTime(left, now));
    }
    if (auto* notifications = NotificationController::Instance())
        notifications->CancelNotifications();
}

Routine MergeManager::ReturnToGame() {
    co_await NextFrame{};
    if (SoulGemMenu::resetting || !SaveManager::HasKey(kTimeLeftKey)) co_return;
    const DateTime now = Services::Device().Now();
    const DateTime left = GetDateTime(SaveManager::GetString(kTimeLeftKey, ""), now);
    const double away = static_cast<double>(now.SecondsSince(left));
    if (isWaitingForAd) {
        // The pause came from an advert: not time away.
        isWaitingForAd = false;
        co_return;
    }
    if (away >= kMinSecondsAway)
        if (auto* handler = TimeSinceAwayHandler::Instance())
            handler->OpenMenu(GetEarnings(away) * GlobalIncomeMultiplier());
}

}  // namespace yr
