/*
 * Works out which calendar day can be claimed from the stored last claim and the device clock,
 * pays the claim, and keeps tiles, pop-up and notice in step. LoadRewardData is the hub: it
 * derives lastClaimedDay and currentDay, and the menu and each claim call it because both values
 * go stale when the date turns. A day is open while lastClaimedDay is below currentDay. Loading
 * does not write to the store, so a restart of the calendar stays in memory until a claim saves
 * it.
 */
#include "rewards/DailyReward.h"
#include "foundation/DateText.h"

#include <string>

#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/Store.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/lang/Translator.h"
#include "rewards/DailyRewardTile.h"
#include "rewards/DailyRewardsKeys.h"
#include "rewards/LocalDate.h"
#include "shell/AudioManager.h"
#include "shell/UIScreen.h"

namespace yr {

void DailyReward::Start() {
    SetNotification();
    StartRoutine(CheckEveryMinute());
}

// Looks again each minute so that the notice can appear when the date turns during play.
Routine DailyReward::CheckEveryMinute() {
    for (;;) {
        co_await WaitSeconds(kCheckSeconds);
        SetNotification();
    }
}

void DailyReward::OpenMenu() {
    if (screen) screen->Open();
    LoadRewardData();
    RefreshTiles();
}

void DailyReward::Close() {
    AudioManager::Play("Click", 1.0f);
    if (screen) screen->Close();
}

void DailyReward::ClaimToday() {
    OpenPopup(currentDay);
}

void DailyReward::OpenPopup(int index) {
    // An index outside the calendar does nothing, not even the click sound.
    if (index < 0 || index >= static_cast<int>(allRewards.size())) return;
    AudioManager::Play("Click", 1.0f);
    if (popupObject) popupObject->SetActive(true);
    currentIndex = index;
    if (popupDayText) popupDayText->SetText(Tr("DAY {0}", index + 1));
    // Other days still open as a preview, but without the claim button.
    if (popupClaim) popupClaim->SetActive(index == currentDay && index == lastClaimedDay + 1);
    const DailyRewardDay& day = allRewards[static_cast<size_t>(index)];
    if (popupTitle) popupTitle->SetText(Tr(day.title));
    if (popupDesc) popupDesc->SetText(Tr(day.description));
    if (popupImage) popupImage->sprite = day.sprite;
}

void DailyReward::ClosePopup() {
    AudioManager::Play("Click", 1.0f);
    if (popupObject) popupObject->SetActive(false);
}

void DailyReward::ClaimSelected() {
    if (Claim(currentIndex)) ClosePopup();
}

bool DailyReward::Claim(int index) {
    // The state is recomputed first, so a claim reached without opening the screen (a
    // script, a day that turned while the pop-up was open) follows today's rule.
    LoadRewardData();
    // Both tests are needed. Once index 2 is claimed today, lastClaimedDay and currentDay are both
    // 2, so index 2 fails the first test and index 3 the second.
    if (index != lastClaimedDay + 1 || index != currentDay) return false;
    // An empty calendar loads as -1 and 0, so index 0 passes the test above and is stopped here.
    if (index < 0 || index >= static_cast<int>(allRewards.size())) return false;
    allRewards[static_cast<size_t>(index)].onClaimAction.Invoke();
    lastClaimedDay = index;
    lastClaimed = LocalDateToday();
    SaveRewardData();
    RefreshTiles();
    SetNotification();
    return true;
}

int DailyReward::DaysPassed(const DateTime& from) {
    return static_cast<int>(Services::Device().Now().SecondsSince(from) / 86400);
}

void DailyReward::LoadRewardData() {
    const int count = static_cast<int>(allRewards.size());
    // -1 before the first claim, else a day of the calendar.
    lastClaimedDay = store_.GetIntWithin(kLastClaimKey, -1, {-1, std::max(count - 1, -1)});
    const DateTime today = LocalDateToday();
    lastClaimed = GetDateTime(store_.GetString(kClaimTimeKey, ""), today);
    const int days = DaysPassed(lastClaimed);
    Log::Debug("Daily reward: " + std::to_string(days) + " days since the last claim");
    // Same day, or a clock set back: the claimed day stays current, so nothing further opens.
    // Before the first claim, index 0 is open.
    if (days <= 0) {
        currentDay = lastClaimedDay < 0 ? 0 : lastClaimedDay;
    } else if (days == 1 && lastClaimedDay < count - 1) {
        // With 7 days and index 2 claimed yesterday, 2 < 6 holds and index 3 opens.
        currentDay = lastClaimedDay + 1;
    } else {
        // The last day was claimed yesterday, or a day was missed: day 1 again.
        lastClaimedDay = -1;
        currentDay = 0;
    }
    ShowClaimButton();
}

void DailyReward::ShowClaimButton() {
    if (claimButton) claimButton->interactable = lastClaimedDay < currentDay;
    if (dayText) dayText->SetText(Tr("Day {0}", currentDay + 1));
}

void DailyReward::SaveRewardData() {
    store_.SetInt(kLastClaimKey, lastClaimedDay);
    store_.SetString(kClaimTimeKey, SaveDateTime(lastClaimed));
}

void DailyReward::RefreshTiles() {
    // Stops at the shorter list, so neither is indexed past its end.
    for (size_t i = 0; i < allTiles.size() && i < allRewards.size(); ++i) {
        const int day = static_cast<int>(i);
        allTiles[i]->Initialise(allRewards[i].sprite, allRewards[i].title, day == currentDay,
                                lastClaimedDay >= day, day, this);
    }
    ShowClaimButton();
}

void DailyReward::SetNotification() {
    // Up to and including the threshold the notice stays hidden and the claim state is not
    // reloaded.
    if (currency_.totalGoldEver > kNoticeGold) {
        LoadRewardData();
        if (notificationSymbol) notificationSymbol->SetActive(lastClaimedDay < currentDay);
    } else if (notificationSymbol) {
        notificationSymbol->SetActive(false);
    }
}

// Answers for the claim alone, without the gold threshold that SetNotification applies.
bool DailyReward::CheckNotification() {
    LoadRewardData();
    return lastClaimedDay < currentDay;
}

}  // namespace yr
