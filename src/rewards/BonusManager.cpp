/*
 * Runs the bonus offers from advert to grant to countdown. A press goes through ShowAdFor to a
 * result handler, which on success counts the advert and calls the matching Activate method. That
 * method applies the bonus, sets its flag and draws the full time; Step then compares the trusted
 * clock with the end each second, redraws the time left and clears the flag when it is over. The
 * fill and double ends live here, while the auto-merge end belongs to AutoMerger and is read from
 * it.
 */
#include "rewards/BonusManager.h"
#include "foundation/DateText.h"

#include <algorithm>

#include "board/MergeManager.h"
#include "foundation/Adverts.h"
#include "foundation/Analytics.h"
#include "foundation/Store.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/ParticleEmitter.h"
#include "platform/Services.h"
#include "platform/TrustedClock.h"
#include "rewards/AutoMerger.h"
#include "rewards/BonusKeys.h"
#include "rewards/FormatMMSS.h"
#include "shell/UIScreen.h"

namespace yr {

namespace keys = bonus_keys;

namespace {

DateTime TrustedNow() {
    return Services::Trusted().Now();
}

// This helper and the two after it accept null, so a scene may leave out a label, button or node.
void SetText(Label* label, const std::string& text) {
    if (label) label->text = text;
}

void Enable(Button* button, bool enabled) {
    if (button) button->interactable = enabled;
}

void Show(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

std::string Minutes(std::int32_t minutes) {
    return FormatMMSS(static_cast<std::int64_t>(minutes) * 60);
}

}  // namespace

void BonusManager::Count(AnalyticsEvent event, const char* adType) {
    analytics_.TriggerEvent(event, {{"AdType", std::string(adType)}});
}

// Asks the merger each time instead of keeping a copy, so the countdown cannot drift from the
// merging itself.
DateTime BonusManager::MergeEnd() const {
    return merger_.EndTime();
}

void BonusManager::Start() {
    const DateTime now = TrustedNow();
    // An end an hour ago stands for no bonus, so the comparisons below read it as already over.
    const DateTime none = now.AddSeconds(-3600);
    fillRefreshTime = GetDateTime(store_.GetString(keys::kFillCooldown, ""), none);
    doubleUpTime = GetDateTime(store_.GetString(keys::kDoubleTime, ""), none);
    const bool ready = adverts_.Ready();
    if (now < doubleUpTime) {
        isDoubleActive = true;
        Enable(doubleButton, false);
        // A double still running from the last session has to be switched on again on the board,
        // not just shown.
        board_.ActivateX2Boost();
        SetText(doubleTime, FormatMMSS(doubleUpTime.SecondsSince(now)));
        SetText(doubleNotText, FormatMMSS(doubleUpTime.SecondsSince(now)));
        if (bonusParticles) bonusParticles->Play();
        Show(doubleNotification, true);
    } else {
        isDoubleActive = false;
        Enable(doubleButton, ready);
        SetText(doubleTime, "");
        Show(doubleNotification, false);
    }
    isFillCoolingDown = now < fillRefreshTime;
    Enable(fillButton, !isFillCoolingDown && ready);
    SetText(fillCooldown, isFillCoolingDown ? FormatMMSS(fillRefreshTime.SecondsSince(now)) : "");
    // AutoMerger loads this end in its Awake, which has to come before this Start.
    const DateTime mergeEnd = MergeEnd();
    autoMerging = now < mergeEnd;
    Enable(autoMergeButton, !autoMerging && ready);
    SetText(mergeTime, autoMerging ? FormatMMSS(mergeEnd.SecondsSince(now)) : "");
    SetText(mergeNotText, autoMerging ? FormatMMSS(mergeEnd.SecondsSince(now)) : "");
    Show(mergeNotification, autoMerging);
    StartRoutine(EverySecond());
}

void BonusManager::OpenMenu() {
    if (bonusScreen)
        bonusScreen->Open();
    else
        RefreshOffers();
}

void BonusManager::RefreshOffers() {
    const bool ready = adverts_.Ready();
    Enable(fillButton, !isFillCoolingDown && ready);
    Enable(doubleButton, !isDoubleActive && ready);
    Enable(autoMergeButton, !autoMerging && ready);
}

// ---- Adverts ----

void BonusManager::ShowAdFor(Handler handler) {
    // With no advert ready the press does nothing, and an earlier request stays pending.
    if (!adverts_.Ready()) return;
    // Tickets start at 1, which leaves 0 free to mean that no request is pending. If request 2 is
    // made before request 1 answers, only ticket 2 still matches and the answer to 1 is dropped.
    const std::uint64_t ticket = ++adsAsked_;
    pendingAd_ = ticket;
    // The advert may answer after this object is destroyed. The callback holds only a weak
    // pointer, which expires together with alive_.
    std::weak_ptr<int> alive = alive_;
    adverts_.ShowAd([this, alive, ticket, handler](AdResult result) {
        // The expiry test must come first, because reading pendingAd_ goes through this.
        if (alive.expired() || pendingAd_ != ticket) return;  // gone, or already settled
        // Cleared before the handler runs, so a second result for the same advert cannot grant the
        // bonus twice.
        pendingAd_ = 0;
        (this->*handler)(result);
    });
}

void BonusManager::Fill() {
    ShowAdFor(&BonusManager::HandleFillResult);
}

void BonusManager::Double() {
    ShowAdFor(&BonusManager::HandleDoubleResult);
}

void BonusManager::AutoMerge() {
    ShowAdFor(&BonusManager::HandleMergeResult);
}

void BonusManager::HandleFillResult(AdResult result) {
    // Any result but Success leaves the bonus, its timer and the analytics untouched.
    if (result != AdResult::Success) return;
    Count(AnalyticsEvent::WatchAd, "fillSlots");
    ActivateFill();
}

void BonusManager::HandleDoubleResult(AdResult result) {
    if (result != AdResult::Success) return;
    Count(AnalyticsEvent::WatchAd, "doubleIncome");
    ActivateDoubleBoost();
}

void BonusManager::HandleMergeResult(AdResult result) {
    if (result != AdResult::Success) return;
    Count(AnalyticsEvent::WatchAd, "autoMerge");
    ActivateAutoMerge();
}

// ---- Grants ----

void BonusManager::ActivateFill() {
    board_.FillSelectedSlots(fillCount);
    isFillCoolingDown = true;
    // Widened before multiplying; 10 minutes become 600 seconds.
    fillRefreshTime = TrustedNow().AddSeconds(static_cast<std::int64_t>(fillCooldownMinutes) * 60);
    // Shows the full time now instead of waiting for the next Step.
    SetText(fillCooldown, Minutes(fillCooldownMinutes));
    Enable(fillButton, false);
    store_.SetString(keys::kFillCooldown, SaveDateTime(fillRefreshTime));
}

void BonusManager::ActivateDoubleBoost() {
    StartDouble(doubleMinutes);
}

// Begins a double that ends the given minutes from now, whatever end was set before.
void BonusManager::StartDouble(std::int32_t minutes) {
    board_.ActivateX2Boost();
    isDoubleActive = true;
    doubleUpTime = TrustedNow().AddSeconds(static_cast<std::int64_t>(minutes) * 60);
    SetText(doubleTime, Minutes(minutes));
    SetText(doubleNotText, Minutes(minutes));
    Enable(doubleButton, false);
    Show(doubleNotification, true);
    if (bonusParticles) bonusParticles->Play();
    store_.SetString(keys::kDoubleTime, SaveDateTime(doubleUpTime));
}

void BonusManager::ActivateDoubleHalfHour() {
    if (!isDoubleActive) {
        StartDouble(halfHourMinutes);
        return;
    }
    const DateTime now = TrustedNow();
    // Extends from the present end, not from now: with 10 minutes left the result is 40, and with
    // 20 left the sum of 50 is cut to 45.
    doubleUpTime = doubleUpTime.AddSeconds(static_cast<std::int64_t>(halfHourMinutes) * 60);
    const DateTime cap = now.AddSeconds(static_cast<std::int64_t>(doubleCapMinutes) * 60);
    doubleUpTime = std::min(doubleUpTime, cap);
    // The labels are not touched here; the next Step draws the longer time.
    store_.SetString(keys::kDoubleTime, SaveDateTime(doubleUpTime));
}

void BonusManager::ActivateAutoMerge() {
    merger_.StartMerging();
    // Taken from the merger, so the first text matches the length it uses. If merging was already
    // running its end stays, and the next Step shows the real time left.
    const std::int32_t minutes = merger_.minutes;
    SetText(mergeTime, Minutes(minutes));
    SetText(mergeNotText, Minutes(minutes));
    autoMerging = true;
    Enable(autoMergeButton, false);
    Show(mergeNotification, true);
}

// ---- Once a second ----

Routine BonusManager::EverySecond() {
    for (;;) {
        // Steps before waiting, so the first update does not come a second late.
        Step();
        co_await WaitSeconds(1.0);
    }
}

void BonusManager::EndDouble() {
    board_.DeactivateX2Boost();
    isDoubleActive = false;
    // The offer returns only if an advert can be shown at this moment; otherwise RefreshOffers can
    // enable it later.
    Enable(doubleButton, adverts_.Ready());
    SetText(doubleTime, "");
    Show(doubleNotification, false);
}

void BonusManager::Step() {
    // Each timer is handled only while its flag is set, so its ending steps run once.
    if (isDoubleActive) {
        const DateTime now = TrustedNow();
        // The exact end already counts as over, so the countdown branch always has time left to
        // show.
        if (now >= doubleUpTime) {
            EndDouble();
        } else {
            SetText(doubleTime, FormatMMSS(doubleUpTime.SecondsSince(now)));
            SetText(doubleNotText, FormatMMSS(doubleUpTime.SecondsSince(now)));
            if (bonusParticles) bonusParticles->Emit(4);
        }
    }
    if (autoMerging) {
        const DateTime now = TrustedNow();
        const DateTime end = MergeEnd();
        if (now >= end) {
            autoMerging = false;
            Enable(autoMergeButton, adverts_.Ready());
            SetText(mergeTime, "");
            // The badge's own text can stay as it is, since the badge is hidden and gets a new
            // text when the next auto-merge starts.
            Show(mergeNotification, false);
        } else {
            SetText(mergeTime, FormatMMSS(end.SecondsSince(now)));
            SetText(mergeNotText, FormatMMSS(end.SecondsSince(now)));
        }
    }
    if (isFillCoolingDown) {
        const DateTime now = TrustedNow();
        // Only the cooldown ends here; the filling itself was done at once in ActivateFill.
        if (now >= fillRefreshTime) {
            isFillCoolingDown = false;
            Enable(fillButton, adverts_.Ready());
            SetText(fillCooldown, "");
        } else {
            SetText(fillCooldown, FormatMMSS(fillRefreshTime.SecondsSince(now)));
        }
    }
}

}  // namespace yr
