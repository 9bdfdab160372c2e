/*
 * Connects saved tiers, live statistics and the rows on screen. Awake loads the tiers, BuildRows
 * fills the index and the rows, and Setup pushes the present state into those rows; Claim changes
 * a tier and then redraws through Setup. The index holds pointers into the achievements vector, so
 * that vector must not grow, shrink or be reordered once BuildRows has run.
 */
#include "rewards/AchievementController.h"

#include "rewards/DailyRewardsFeature.h"

#include "foundation/CurrencyController.h"
#include "foundation/StatTracker.h"
#include "foundation/Store.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "rewards/AchievementSlot.h"
#include "rewards/DailyRewardsKeys.h"
#include "shell/AudioManager.h"
#include "shell/UIScreen.h"

namespace yr {

std::string AchievementController::StoreKey(const std::string& id) {
    return kAchievementKeyPrefix + id;
}

double AchievementController::StatValue(const std::string& id) const {
    return stats_.GetStat(id);
}

int AchievementController::BadgeButtonOrder() const {
    return DailyRewardsFeature::kAchievementsOrder;
}

void AchievementController::Awake() {
    RegisterInstance(this);
    for (Achievement& achievement : achievements)
        achievement.currentTier = store_.GetIntWithin(StoreKey(achievement.id), 0, {0, kTierLimit});
}

void AchievementController::BuildRows() {
    for (Achievement& achievement : achievements) {
        // A repeated id is left out of both the index and the rows.
        if (!achievementDictionary.emplace(achievement.id, &achievement).second) continue;
        // Without a template the index is still filled, so claims and the badge work with no rows.
        if (!achievementSlotTemplate) continue;
        AchievementSlot* slot = achievementSlotTemplate(parent, achievement);
        achievementSlots.push_back(slot);
        achievementSlotDictionary[achievement.id] = slot;
    }
}

void AchievementController::Start() {
    Setup();
    StartRoutine(RefreshWhileOpen());
}

Routine AchievementController::RefreshWhileOpen() {
    for (;;) {
        // Waits first, because Start has just drawn the rows.
        co_await WaitSeconds(1.0);
        if (achievementScreen && achievementScreen->IsOpen()) Setup();
    }
}

void AchievementController::OpenScreen() {
    if (achievementScreen) achievementScreen->Open();
    // Draws at once; the routine's next refresh may be up to a second away.
    Setup();
}

void AchievementController::Setup() {
    for (const Achievement& achievement : achievements) {
        auto row = achievementSlotDictionary.find(achievement.id);
        if (row == achievementSlotDictionary.end() || !row->second) continue;
        // Rows are found by id, so a later achievement with the same id would overwrite the first
        // one's row without this check.
        if (achievementDictionary.at(achievement.id) != &achievement) continue;
        row->second->Setup(achievement.GetDescription(), achievement.currentTier,
                           StatValue(achievement.statID), achievement.GetCurrentRequirement(),
                           achievement.GetCurrentReward(), achievement.id, this,
                           achievement.IsMax());
    }
    // Rebuilt after the rows have their new texts.
    if (parent)
        if (auto* layout = parent->GetComponent<LayoutGroup>()) layout->Rebuild();
}

bool AchievementController::GetAchievementReady() const {
    // Goes through the index, not the vector, so it judges the same achievements that Claim can
    // pay.
    for (const auto& [id, achievement] : achievementDictionary)
        if (achievement->GetHasEnoughForNext(StatValue(achievement->statID))) return true;
    return false;
}

const Achievement* AchievementController::Find(const std::string& id) const {
    auto it = achievementDictionary.find(id);
    return it == achievementDictionary.end() ? nullptr : it->second;
}

void AchievementController::Claim(const std::string& id) {
    auto it = achievementDictionary.find(id);
    if (it == achievementDictionary.end()) return;
    Achievement& achievement = *it->second;
    // A claim pays only what has been earned: never past the last tier, never below the
    // requirement (a script or a stale button can reach this as well as the row's button).
    if (achievement.currentTier >= kTierLimit) return;
    if (!achievement.GetHasEnoughForNext(StatValue(achievement.statID))) return;
    AudioManager::Play("Click", 1.0f);
    // The reward must be read before the tier moves: with rewards 5 and 10 at tier 0 this pays 5,
    // while after the increment it would pay 10.
    currency_.AddGemsEffect(achievement.GetCurrentReward());
    ++achievement.currentTier;
    // Saved under the key that Awake reads, so the next run continues from the new tier.
    store_.SetInt(StoreKey(id), achievement.currentTier);
    Setup();
}

}  // namespace yr
