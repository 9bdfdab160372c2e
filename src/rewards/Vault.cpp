/*
 * Splits merge gems between the player and the vault and pays the vault out again. AddGems fills
 * the day's allowance and stores the rest; ClaimGems empties the vault, and ClaimTen takes part of
 * it once an advert reports success to HandleAdResult. The allowance follows the device's date
 * through CheckTime, while the claim-ten cooldown runs on TrustedNow. The Show methods and
 * SetupButtons bring labels and buttons up to date after a change.
 */
#include "rewards/Vault.h"
#include "foundation/DateText.h"

#include <fmt/format.h>
#include <algorithm>

#include "foundation/Adverts.h"
#include "foundation/Analytics.h"
#include "foundation/CurrencyController.h"
#include "foundation/Store.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/ProgressBar.h"
#include "platform/Saturating.h"
#include "platform/Services.h"
#include "platform/TrustedClock.h"
#include "platform/lang/Translator.h"
#include "rewards/FormatMMSS.h"
#include "rewards/VaultKeys.h"
#include "shell/UIScreen.h"

namespace yr {

namespace keys = vault_keys;

namespace {

DateTime TrustedNow() {
    return Services::Trusted().Now();
}

}  // namespace

std::string Vault::Amount(double value) const {
    return currency_.FormatToString(value);
}

DateTime Vault::LocalDate() {
    DateTime now = Services::Device().Now();
    return {now.year, now.month, now.day, 0, 0, 0};
}

void Vault::Start() {
    // Must be set before SetupButtons below, whose CheckTime compares with it and would otherwise
    // clear the day's count.
    today = LocalDate();
    const DateTime yesterday = today.AddSeconds(-86400);
    if (!store_.HasKey(keys::kToday) ||
        GetDateTime(store_.GetString(keys::kToday, ""), yesterday) != today) {
        gemsEarnedToday = 0;
        store_.SetString(keys::kToday, SaveDateTime(today));
        store_.SetInt(keys::kGemsToday, 0);
    } else {
        // The saved count may exceed an allowance that has since been lowered; clamp needs
        // maxDailyGems to be zero or more.
        gemsEarnedToday = std::clamp(store_.GetInt(keys::kGemsToday, 0), 0, maxDailyGems);
    }
    gemsInVault = store_.GetIntWithin(keys::kGemsInVault, 0, {0, saturating::kMax});
    ShowDaily();
    ShowVault();
    const DateTime now = TrustedNow();
    // With no saved time, an hour ago stands in, so no cooldown runs.
    tenGemClaimTimer =
        GetDateTime(store_.GetString(keys::kTenClaimTime, ""), now.AddSeconds(-3600));
    resettingTenTimer = tenGemClaimTimer > now;
    SetupButtons();
    StartRoutine(EverySecond());
}

void Vault::AddGems(int count) {
    if (count <= 0) return;
    CheckTime();  // a gem made after midnight counts towards the new day
    // With 28 of 30 earned, a merge of 5 puts 28 + 5 - 30 = 3 in the vault and pays 2. The vault's
    // sum must come before gemsEarnedToday is raised, and is done in 64 bits so it cannot
    // overflow.
    if (std::int64_t{gemsEarnedToday} + count > maxDailyGems) {
        gemsInVault =
            saturating::Clamp(std::int64_t{gemsInVault} + gemsEarnedToday + count - maxDailyGems);
        const int paid = std::max(maxDailyGems - gemsEarnedToday, 0);
        if (paid > 0) currency_.AddCurrency(Currency::Gems, paid);
        gemsEarnedToday = maxDailyGems;
        ShowVault();
        store_.SetInt(keys::kGemsInVault, gemsInVault);
        SetupButtons();
        ShowNotice(true);
        // Once per save, the notice bar tells where the gems went.
        if (onGemsStored) onGemsStored();
    } else {
        gemsEarnedToday += count;
        currency_.AddCurrency(Currency::Gems, count);
    }
    ShowDaily();
    store_.SetInt(keys::kGemsToday, gemsEarnedToday);
}

void Vault::AddGemsToVault(int count) {
    // A negative count takes gems out, stopping at zero: 5 with -8 leaves 0.
    gemsInVault = std::max(saturating::Add(gemsInVault, count), 0);
    ShowVault();
    store_.SetInt(keys::kGemsInVault, gemsInVault);
}

void Vault::ClaimGems() {
    const int paid = gemsInVault;
    currency_.AddGemsEffect(paid);
    gemsInVault = 0;
    store_.SetInt(keys::kGemsInVault, 0);
    ShowVault();
    SetupButtons();
    analytics_.TriggerEvent(AnalyticsEvent::OpenVault, {{"GemsClaimed", paid}});
}

void Vault::ClaimTen() {
    if (!adverts_.Ready()) return;
    // Tickets start at 1, so 0 can mean none. Asking again makes ticket 2 the pending one, and a
    // late result for ticket 1 is dropped.
    const std::uint64_t ticket = ++adsAsked_;
    pendingAd_ = ticket;
    std::weak_ptr<int> alive = alive_;
    adverts_.ShowAd([this, alive, ticket](AdResult result) {
        // alive is tested first because pendingAd_ must not be touched once the vault is gone.
        if (alive.expired() || pendingAd_ != ticket) return;  // gone, or already settled
        pendingAd_ = 0;
        HandleAdResult(result);
    });
}

void Vault::HandleAdResult(AdResult result) {
    if (result != AdResult::Success) return;
    // The floor covers a vault emptied while the advert played.
    gemsInVault = std::max(gemsInVault - claimTenGems, 0);
    ShowVault();
    currency_.AddGemsWithEffect(claimTenGems);
    tenGemClaimTimer = TrustedNow().AddSeconds(static_cast<std::int64_t>(claimTenMinutes) * 60);
    resettingTenTimer = true;
    store_.SetString(keys::kTenClaimTime, SaveDateTime(tenGemClaimTimer));
    store_.SetInt(keys::kGemsInVault, gemsInVault);
    analytics_.TriggerEvent(AnalyticsEvent::WatchAd,
                            {{"AdType", std::string("claim10")}, {"VaultGems", gemsInVault}});
    SetupButtons();
}

void Vault::OpenScreen() {
    if (screen) {
        screen->Open();
    } else {
        // With no screen to do it in its Open, the refresh and the clearing happen here.
        SetupButtons();
        ClearNotice();
    }
}

void Vault::SetupButtons() {
    CheckTime();
    RefreshClaimTen();
    if (claimAll) claimAll->interactable = gemsInVault >= claimAllMin;
    if (needsFifty) needsFifty->SetActive(gemsInVault < claimAllMin);
}

// Claim ten is greyed with the reason under it: the cooldown, the gems it needs, or no video.
void Vault::RefreshClaimTen() {
    const DateTime now = TrustedNow();
    if (resettingTenTimer && now >= tenGemClaimTimer) resettingTenTimer = false;
    std::string why;
    // The order decides which reason shows: cooldown, then gems, then video. The button works only
    // when none applies.
    if (resettingTenTimer)
        why = Tr(kAgainIn, FormatMMSS(tenGemClaimTimer.SecondsSince(now)));
    else if (gemsInVault < claimTenGems)
        why = Tr(kNeedsGems, claimTenGems);
    else if (!adverts_.Ready())
        why = Tr(kNoVideo);
    if (claimTen) claimTen->interactable = why.empty();
    if (claimTenCount) claimTenCount->text = why;
}

void Vault::CheckTime() {
    const DateTime date = LocalDate();
    // Only the day's count restarts; gemsInVault and the claim-ten cooldown carry over.
    if (date == today) return;
    gemsEarnedToday = 0;
    today = date;
    store_.SetString(keys::kToday, SaveDateTime(today));
    store_.SetInt(keys::kGemsToday, 0);
    ShowDaily();
}

Routine Vault::EverySecond() {
    for (;;) {
        // Keeps the cooldown text and the advert's readiness current; the day check waits for
        // AddGems or SetupButtons.
        RefreshClaimTen();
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
    // An allowance of 0 shows a full bar and avoids dividing by zero.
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
