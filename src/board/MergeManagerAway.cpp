// Board manager: going to the background and coming back — saving the board and the times
// left, catching up on spawns, and offering the gold earned while away.
#include "board/AwayOffer.h"
#include "board/MergeManager.h"
#include "board/Reminders.h"
#include "foundation/Store.h"
#include "platform/Services.h"
#include "platform/TrustedClock.h"

namespace yr {

void MergeManager::SaveMoment() {
    SaveLevel();
    away_.StoreTimesLeft(selectedShop_);
    services_.store.Save();
}

void MergeManager::OnApplicationPause(bool paused) {
    if (paused) {
        if (gameStarted_) SaveMoment();
        if (!away_.WaitingForAd() && hooks_.reminders) hooks_.reminders->ScheduleNotifications();
        return;
    }
    if (spawner_.Paused()) return;
    StartRoutine(ReturnToGame());
    if (currentShop_ == 0 || GetShopUnlocked(currentShop_)) {
        const DateTime now = Services::Trusted().Now();
        HandleReturnToShop(away_.CatchUpFrom(selectedShop_, currentShop_ == 0, now).value_or(now));
    }
    if (hooks_.reminders) hooks_.reminders->CancelNotifications();
}

Routine MergeManager::ReturnToGame() {
    co_await NextFrame{};
    if ((hooks_.away && hooks_.away->Withheld()) || !away_.HasTimeLeft()) co_return;
    const double away = away_.SecondsAway();
    // The pause came from an advert: not time away.
    if (away_.TakeAdvertPause()) co_return;
    away_.SetLastSecondsAway(away);
    if (away >= BoardAway::kMinSecondsAway && hooks_.away)
        hooks_.away->OpenMenu(GetEarnings(away) * GlobalIncomeMultiplier());
}

}  // namespace yr
