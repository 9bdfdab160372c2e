// Board manager: choosing, unlocking and resetting the smithies, and catching up on the spawns
// missed while a board was not on screen.
#include <algorithm>
#include <cmath>

#include "board/BoardKeys.h"
#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "board/Pulsar.h"
#include "board/SceneTransition.h"
#include "board/SmithyCatalogue.h"
#include "foundation/SaveManager.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/TrustedClock.h"
#include "progression/RuneManager.h"
#include "progression/UpgradeController.h"

namespace yr {

namespace {

DateTime TrustedNow() {
    return Services::Trusted().Now();
}

}  // namespace

void MergeManager::SelectShop(int index, bool resetting) {
    if (allSmithies.empty()) return;
    if (gameStarted && !resetting) {
        SaveLevel();
        SaveManager::SetString(selectedShop + "Left", SaveDateTime(TrustedNow()));
    }
    index = std::clamp(index, 0, static_cast<int>(allSmithies.size()) - 1);
    const Smithy& smithy = allSmithies[index];
    currentShop = index;
    selectedShop = smithy.id;
    popoffs.clear();  // they belong to the smithy left
    SaveManager::SetInt(board_keys::kLastShop, index);
    if (backgroundImage) backgroundImage->sprite = smithy.backgroundImage;
    Log::Debug(selectedShop);
    incomeStart = smithy.incomeStartIndex;
    mergeCancelled = true;
    if (UpgradeController* upgrades = Upgrades())
        upgrades->Setup(smithy.upgradeCostStart, smithy.upgradeCostExpMult);
    highestReached = StoredBest(smithy, "Max", 0);
    if (displayObj) {
        displayObj->SetupAtIndex(currentStartIndex, false);
        displayObj->SetAsDisplay();
    }
    if (index != 0 && SaveManager::GetInt(selectedShop + "Unlocked", 0) <= 0) {
        // A first entry starts empty and has made nothing yet this round; without this the
        // record of the smithy just left would be saved under this one.
        EmptyAllSlots();
        highestThisRound = 0;
        SaveManager::SetInt(selectedShop + "Unlocked", 1);
        SaveLevel();
    } else {
        if (!LoadLevel()) EmptyAllSlots();
        if (gameStarted && !resetting) {
            const std::string left = SaveManager::GetString(selectedShop + "Left", "");
            HandleReturnToShop(GetDateTime(left, TrustedNow()));
        }
    }
    highestThisRound = StoredBest(smithy, "HighestThisRound", GetHighestExisting());
    goldFromOtherShops = 0.0;
    for (int i = 0; i < static_cast<int>(allSmithies.size()); ++i)
        if (i != index) goldFromOtherShops += SaveManager::GetAmount(allSmithies[i].id + "GPS");
    if (gameStarted) {
        LoadSlotLevels();
        LoadRunes();
        SetupRunes();
    }
    CheckForAppendix();
    spawnRate = GetNextSpawnRate();
    NoteBoard();
}

void MergeManager::Transition(int to) {
    StartRoutine(SceneTransition(this, to));
}

// ---- Unlocking ----

bool MergeManager::GetShopUnlocked(int index) const {
    if (index == 0) return true;
    if (index < 0 || index >= static_cast<int>(allSmithies.size())) return false;
    return SaveManager::GetInt(allSmithies[index].id + "Unlocked", 0) > 0;
}

bool MergeManager::GetShopEnterable(int index) const {
    if (GetShopUnlocked(index)) return true;
    if (index < 0 || index >= static_cast<int>(allSmithies.size())) return false;
    return SaveManager::GetInt(allSmithies[index].id + "Paid", 0) > 0;
}

void MergeManager::RecordPaidUnlock(int index) {
    if (index < 0 || index >= static_cast<int>(allSmithies.size())) return;
    SaveManager::SetInt(allSmithies[index].id + "Paid", 1);
}

bool MergeManager::GetShopUnlockable(int index) const {
    if (index == 0) return true;
    if (index < 0 || index >= static_cast<int>(allSmithies.size())) return false;
    const Smithy& smithy = allSmithies[index];
    if (smithy.shopReqToUnlock < 0 ||
        smithy.shopReqToUnlock >= static_cast<int>(allSmithies.size()))
        return false;
    const Smithy& gate = allSmithies[smithy.shopReqToUnlock];
    return StoredBest(gate, "HighestThisRound", 0) >= smithy.minUnlockReq;
}

std::int32_t MergeManager::StoredBest(const Smithy& smithy, const std::string& suffix,
                                      std::int32_t defaultValue) {
    // Any item of any line: a record beyond this smithy's line (a shorter line in later
    // content) is treated as elsewhere, where items are read.
    return SaveManager::GetIntWithin(smithy.id + suffix, defaultValue,
                                     {0, SmithyCatalogue::kMaxLineItems - 1});
}

double MergeManager::GetCostToUnlock(int index) const {
    if (index < 0 || index >= static_cast<int>(allSmithies.size())) return 0.0;
    return allSmithies[index].unlockCost;
}

void MergeManager::UnlockShop(int index) {
    if (index < 0 || index >= static_cast<int>(allSmithies.size())) return;
    // An open smithy has a board the player built; unlocking it again must not wipe it.
    if (GetShopUnlocked(index)) return;
    const std::string& id = allSmithies[index].id;
    SaveManager::SetInt(id + "Unlocked", 1);
    SaveManager::SetString(id, "");
}

// ---- Prestige reset ----

void MergeManager::ResetShop() {
    RuneManager* runes = RuneManager::Instance();
    for (size_t i = 0; i < allSmithies.size(); ++i) {
        const std::string& id = allSmithies[i].id;
        SaveManager::SetInt(id + "Unlocked", 0);
        SaveManager::SetInt(id + "Paid", 0);
        SaveManager::SetInt(id + "HighestThisRound", 0);
        SaveManager::SetDouble(id + "GPS", 0.0);
        SaveManager::SetString(id, "");
        // The first smithy keeps its runes on its slots. The others' go back to the inventory,
        // and stay where they are when there is no inventory to take them.
        if (i == 0 || !runes) continue;
        for (const Rune& rune : GetRunesFromData(SaveManager::GetString(id + "Runes", "")))
            runes->AddRune(rune.runeEffect, rune.runeTier);
        SaveManager::SetString(id + "Runes", "");
    }
    if (runes) runes->Save();
    EmptyAllSlots();
    if (incomeDisplay) incomeDisplay->GetNode()->SetActive(false);
    highestThisRound = 0;
    SaveLevel();
    SelectShop(0, true);
    goldFromOtherShops = 0.0;
}

// ---- Catching up ----

void MergeManager::HandleReturnToShop(const DateTime& timeLeft) {
    const double seconds = static_cast<double>(TrustedNow().SecondsSince(timeLeft));
    // While away a spawn comes every 16 intervals.
    float due = std::floor(static_cast<float>(seconds / spawnTime) * 0.0625f);
    // More than a full board's worth changes nothing: the spawns stop at the first full board.
    // A time left in the future (a moved clock) is no time away, and never a huge negative count.
    due = std::clamp(due, 0.0f, static_cast<float>(allSlots.size() + 1));
    for (int n = 0; n < static_cast<int>(due); ++n)
        if (!TryAddItem()) break;
    spawnRate = GetNextSpawnRate();
}

}  // namespace yr
