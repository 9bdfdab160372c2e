// Board manager: choosing and resetting the smithies, and catching up on the spawns missed
// while a board was not on screen.
#include <algorithm>

#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "board/Pulsar.h"
#include "board/SceneTransition.h"
#include "board/SmithyUpgrades.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/TrustedClock.h"

namespace yr {

namespace {

DateTime TrustedNow() {
    return Services::Trusted().Now();
}

}  // namespace

void MergeManager::SelectShop(int index, bool resetting) {
    const std::vector<Smithy>& smithies = catalogue_.smithies;
    if (smithies.empty()) return;
    if (gameStarted_ && !resetting) {
        SaveLevel();
        records_.SetLeft(selectedShop_, TrustedNow());
    }
    index = std::clamp(index, 0, static_cast<int>(smithies.size()) - 1);
    const Smithy& smithy = smithies[index];
    currentShop_ = index;
    selectedShop_ = smithy.id;
    popoffs_.clear();  // they belong to the smithy left
    paidHere_.Reset();
    paidEverywhere_.Reset();
    records_.SetLastShop(index);
    if (view_.backgroundImage) view_.backgroundImage->sprite = smithy.backgroundImage;
    Log::Debug(selectedShop_);
    income_.SetIncomeStart(smithy.incomeStartIndex);
    mergeCancelled_ = true;
    if (hooks_.upgrades) hooks_.upgrades->Setup(smithy.upgradeCostStart, smithy.upgradeCostExpMult);
    highestReached_ = records_.Highest(selectedShop_);
    if (view_.displayObj) {
        view_.displayObj->SetupAtIndex(currentStartIndex_, false);
        view_.displayObj->SetAsDisplay();
    }
    if (index != 0 && records_.NeverEntered(selectedShop_)) {
        // A first entry starts empty and has made nothing yet this round; without this the
        // record of the smithy just left would be saved under this one.
        EmptyAllSlots();
        highestThisRound_ = 0;
        records_.MarkEntered(selectedShop_);
        SaveLevel();
    } else {
        if (!LoadLevel()) EmptyAllSlots();
        if (gameStarted_ && !resetting)
            HandleReturnToShop(records_.LeftAt(selectedShop_, TrustedNow()));
    }
    highestThisRound_ = records_.HighestThisRound(selectedShop_, GetHighestExisting());
    income_.LoadOtherShops(smithies, index);
    if (gameStarted_) {
        LoadSlotLevels();
        LoadRunes();
        SetupRunes();
    }
    CheckForAppendix();
    spawner_.RefreshSpawnRate();
    NoteBoard();
}

void MergeManager::Transition(int to) {
    StartRoutine(SceneTransition(this, to));
}

double MergeManager::GetCostToUnlock(int index) const {
    if (index < 0 || index >= static_cast<int>(catalogue_.smithies.size())) return 0.0;
    return catalogue_.smithies[index].unlockCost;
}

// ---- Prestige reset ----

void MergeManager::ResetShop() {
    records_.ResetAll(hooks_.runes);
    EmptyAllSlots();
    if (view_.incomeDisplay) view_.incomeDisplay->GetNode()->SetActive(false);
    highestThisRound_ = 0;
    SaveLevel();
    SelectShop(0, true);
    income_.ForgetOtherShops();
}

// ---- Catching up ----

void MergeManager::HandleReturnToShop(const DateTime& timeLeft) {
    spawner_.CatchUp(static_cast<double>(TrustedNow().SecondsSince(timeLeft)));
}

}  // namespace yr
