#include "rewards/Vault.h"

#include <fmt/format.h>
#include <algorithm>

#include "ads/AdHub.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/ProgressBar.h"
#include "platform/Saturating.h"
#include "platform/Services.h"
#include "platform/TrustedClock.h"
#include "rewards/FormatMMSS.h"
#include "rewards/VaultKeys.h"
#include "shell/UIScreen.h"
#include "telemetry/AnalyticsManager.h"
#include "telemetry/InGameNotifications.h"

namespace yr {

namespace keys = vault_keys;

namespace {

DateTime TrustedNow() {
    return Services::Trusted().Now();
}

std::string Amount(double value) {
    CurrencyController* currency = CurrencyController::Instance();
    return currency ? currency->FormatToString(value)
                    : std::to_string(static_cast<long long>(value));
}

}  // namespace

DateTime Vault::LocalDate() {
    DateTime now = Services::Device().Now();
    return {now.year, now.month, now.day, 0, 0, 0};
}

void Vault::Start() {
    today = LocalDate();
    const DateTime yesterday = today.AddSeconds(-86400);
    if (!SaveManager::HasKey(keys::kToday) ||
        MergeManager::GetDateTime(SaveManager::GetString(keys::kToday, ""), yesterday) != today) {
        gemsEarnedToday = 0;
        SaveManager::SetString(keys::kToday, MergeManager::SaveDateTime(today));
        SaveManager::SetInt(keys::kGemsToday, 0);
    } else {
        gemsEarnedToday = std::clamp(SaveManager::GetInt(keys::kGemsToday, 0), 0, maxDailyGems);
    }
    gemsInVault = SaveManager::GetIntWithin(keys::kGemsInVault, 0, {0, saturating::kMax});
    ShowDaily();
    ShowVault();
    const DateTime now = TrustedNow();
    tenGemClaimTimer = MergeManager::GetDateTime(SaveManager::GetString(keys::kTenClaimTime, ""),
                                                 now.AddSeconds(-3600));
    resettingTenTimer = tenGemClaimTimer > now;
    if (claimTenCount)
        claimTenCount->text =
            resettingTenTimer ? FormatMMSS(tenGemClaimTimer.SecondsSince(now)) : "";
    SetupButtons();
    StartRoutine(EverySecond());
}

void Vault::AddGems(int count) {
    if (count <= 0) return;
    CheckTime();  // a gem made after midnight counts towards the new day
    CurrencyController* currency = CurrencyController::Instance();
    if (std::int64_t{gemsEarnedToday} + count > maxDailyGems) {
        gemsInVault =
            saturating::Clamp(std::int64_t{gemsInVault} + gemsEarnedToday + count - maxDailyGems);
        const int paid = std::max(maxDailyGems - gemsEarnedToday, 0);
        if (currency && paid > 0) currency->AddCurrency(Currency::Gems, paid);
        gemsEarnedToday = maxDailyGems;
        ShowVault();
        SaveManager::SetInt(keys::kGemsInVault, gemsInVault);
        SetupButtons();
        ShowNotice(true);
        // Once per save, the notice bar tells where the gems went.
        if (auto* notices = InGameNotifications::Instance()) notices->AddNotificationToBar("vault");
    } else {
        gemsEarnedToday += count;
        if (currency) currency->AddCurrency(Currency::Gems, count);
    }
    ShowDaily();
    SaveManager::SetInt(keys::kGemsToday, gemsEarnedToday);
}

void Vault::AddGemsToVault(int count) {
    gemsInVault = std::max(saturating::Add(gemsInVault, count), 0);
    ShowVault();
    SaveManager::SetInt(keys::kGemsInVault, gemsInVault);
}

void Vault::ClaimGems() {
    const int paid = gemsInVault;
    if (CurrencyController* currency = CurrencyController::Instance())
        currency->AddGemsEffect(paid);
    gemsInVault = 0;
    SaveManager::SetInt(keys::kGemsInVault, 0);
    ShowVault();
    SetupButtons();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->TriggerEvent(AnalyticsEvent::OpenVault, {{"GemsClaimed", paid}});
}

void Vault::ClaimTen() {
    if (!AdHub::Ready()) return;
    const std::uint64_t ticket = ++adsAsked_;
    pendingAd_ = ticket;
    std::weak_ptr<int> alive = alive_;
    AdHub::Instance()->ShowAd([this, alive, ticket](AdResult result) {
        if (alive.expired() || pendingAd_ != ticket) return;  // gone, or already settled
        pendingAd_ = 0;
        HandleAdResult(result);
    });
}

void Vault::HandleAdResult(AdResult result) {
    if (result != AdResult::Success) return;
    gemsInVault = std::max(gemsInVault - claimTenGems, 0);
    ShowVault();
    if (CurrencyController* currency = CurrencyController::Instance())
        currency->AddGemsWithEffect(claimTenGems);
    tenGemClaimTimer = TrustedNow().AddSeconds(static_cast<std::int64_t>(claimTenMinutes) * 60);
    if (claimTenCount) claimTenCount->text = FormatMMSS(claimTenMinutes * 60);
    resettingTenTimer = true;
    SaveManager::SetString(keys::kTenClaimTime, MergeManager::SaveDateTime(tenGemClaimTimer));
    SaveManager::SetInt(keys::kGemsInVault, gemsInVault);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->TriggerEvent(AnalyticsEvent::WatchAd,
                                {{"AdType", std::string("claim10")}, {"VaultGems", gemsInVault}});
    SetupButtons();
}

void Vault::OpenScreen() {
    if (screen) {
        screen->Open();
    } else {
        SetupButtons();
        ClearNotice();
    }
}

void Vault::SetupButtons() {
    CheckTime();
    if (claimTen)
        claimTen->interactable =
            gemsInVault >= claimTenGems && !resettingTenTimer && AdHub::Ready();
    if (claimAll) claimAll->interactable = gemsInVault >= claimAllMin;
    if (needsFifty) needsFifty->SetActive(gemsInVault < claimAllMin);
}

void Vault::CheckTime() {
    const DateTime date = LocalDate();
    if (date == today) return;
    gemsEarnedToday = 0;
    today = date;
    SaveManager::SetString(keys::kToday, MergeManager::SaveDateTime(today));
    SaveManager::SetInt(keys::kGemsToday, 0);
    ShowDaily();
}

Routine Vault::EverySecond() {
    for (;;) {
        if (resettingTenTimer) {
            const DateTime now = TrustedNow();
            if (now >= tenGemClaimTimer) {
                if (claimTen)
                    claimTen->interactable = gemsInVault >= claimTenGems && AdHub::Ready();
                if (claimTenCount) claimTenCount->text.clear();
            } else if (claimTenCount) {
                claimTenCount->text = FormatMMSS(tenGemClaimTimer.SecondsSince(now));
            }
        }
        co_await WaitSeconds(1.0);
    }
}

void Vault::ShowVault() {
    const std::string text = Amount(gemsInVault);
    if (vaultGems) vaultGems->text = text;
    if (secondDisplay) secondDisplay->text = text;
}

void Vault::ShowDaily() {
    if (dailyGems) dailyGems->text = fmt::format("{}/{}", gemsEarnedToday, maxDailyGems);
    if (dailyGemsSlider)
        dailyGemsSlider->value =
            maxDailyGems > 0 ? static_cast<float>(gemsEarnedToday) / maxDailyGems : 1.0f;
}

void Vault::ShowNotice(bool shown) {
    noticeShown = shown;
    for (Node* badge : noticeBadges)
        if (badge) badge->SetActive(shown);
}

}  // namespace yr
