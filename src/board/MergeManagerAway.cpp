// Board manager: going to the background and coming back — saving the board and the times
// left, catching up on spawns, and offering the gold earned while away.
#include <algorithm>
#include <optional>

#include "board/MergeManager.h"
#include "foundation/SaveManager.h"
#include "foundation/TrustedTimeMark.h"
#include "platform/DeviceClock.h"
#include "platform/Services.h"
#include "platform/TrustedClock.h"
#include "progression/SoulGemMenu.h"
#include "progression/TimeSinceAwayHandler.h"
#include "telemetry/NotificationController.h"

namespace yr {

namespace {

// When the game was last left by the trusted clock: the latest "Left" of any smithy, since
// the pause stores the current one's and leaving a smithy stores its own, or the last save of
// the game before this start, when it was killed while played. Nothing when there is neither
// (a save from before these keys).
std::optional<DateTime> TrustedTimeLeft(const std::vector<Smithy>& smithies) {
    std::optional<DateTime> latest;
    if (const TrustedTimeMark* mark = TrustedTimeMark::Instance()) latest = mark->AtStart();
    const DateTime never{};
    for (const Smithy& smithy : smithies) {
        const std::string text = SaveManager::GetString(smithy.id + "Left", "");
        if (text.empty()) continue;
        const DateTime left = MergeManager::GetDateTime(text, never);
        if (left != never && (!latest || left > *latest)) latest = left;
    }
    return latest;
}

}  // namespace

void MergeManager::SaveMoment() {
    SaveLevel();
    SaveManager::SetString(kTimeLeftKey, SaveDateTime(Services::Device().Now()));
    SaveManager::SetString(selectedShop + "Left", SaveDateTime(Services::Trusted().Now()));
    SaveManager::Save();
}

void MergeManager::OnApplicationPause(bool paused) {
    if (paused) {
        if (gameStarted) SaveMoment();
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
    double away = static_cast<double>(now.SecondsSince(left));
    // Moving the device clock forward and back again would pay the same hours over and over:
    // the time away is also measured on the trusted clock, and the shorter one is paid.
    if (const std::optional<DateTime> trustedLeft = TrustedTimeLeft(allSmithies))
        away = std::min(away,
                        static_cast<double>(Services::Trusted().Now().SecondsSince(*trustedLeft)));
    if (isWaitingForAd) {
        // The pause came from an advert: not time away.
        isWaitingForAd = false;
        co_return;
    }
    lastSecondsAway = away;
    if (away >= kMinSecondsAway)
        if (auto* handler = TimeSinceAwayHandler::Instance())
            handler->OpenMenu(GetEarnings(away) * GlobalIncomeMultiplier());
}

}  // namespace yr
