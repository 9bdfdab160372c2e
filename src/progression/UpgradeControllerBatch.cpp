/*
 * Plans and carries out purchases of several levels at once. PlanBatch prices a batch without
 * changing anything and serves both the rows and BuyBatch, which then raises the levels one at a
 * time through RaiseOneLevel, the same step a single purchase takes. SelectBatch changes the size
 * the screen plans with.
 */
#include <algorithm>

#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/StatTracker.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "progression/UpgradeController.h"
#include "shell/AudioManager.h"

// The upgrade screen's selector: buying ten levels, or as many as the gold pays for, at once.

namespace yr {

namespace {

// In the order of batchButtons, since MarkBatchButtons pairs the two by index.
constexpr int kBatchChoices[] = {1, 10, UpgradeController::kBuyMax};

// Guards the cast in BuyBatchOf. The bounds are the first and last kinds, so a kind added after
// LevelBoost needs the upper one moved.
bool KnownKind(int kind) {
    return kind >= static_cast<int>(UpgradeController::Kind::Forge) &&
           kind <= static_cast<int>(UpgradeController::Kind::LevelBoost);
}

}  // namespace

UpgradeBatch UpgradeController::PlanBatch(Kind kind, int count, double gold) const {
    UpgradeBatch batch;
    const int level = CurrentLevel(kind);
    const int room = std::max(0, MaxLevel(kind) - level);
    // A count is cut to the levels left: 10 at speed level 45 of 49 becomes 4. A negative count
    // becomes 0.
    const int wanted = count == kBuyMax ? room : std::min(std::max(count, 0), room);
    // Paid level by level, as that many single presses would pay.
    double left = gold;
    batch.affordable = wanted > 0;
    for (int i = 0; i < wanted; ++i) {
        const double price = GetCost(kind, level + i);
        // With prices 100, 200 and 300 and 350 gold, Max stops at two levels for 300. A fixed
        // count of 3 carries on to show the full 600, marked as not affordable.
        if (left < price) {
            if (count == kBuyMax) break;
            batch.affordable = false;
        }
        left -= price;
        batch.price += price;
        ++batch.levels;
    }
    // Max with gold for none shows what the next level would cost.
    if (count == kBuyMax && batch.levels == 0 && room > 0) {
        batch.levels = 1;
        batch.price = GetCost(kind, level);
        batch.affordable = false;
    }
    return batch;
}

bool UpgradeController::RaiseOneLevel(Kind kind) {
    // Taken before the level goes up, because GetCost follows the current level; read later, it
    // would charge for the level after.
    const double price = GetCost(kind, CurrentLevel(kind));
    if (currency_.currentGold < price) return false;
    switch (kind) {
        case Kind::Forge:
            // A refusal by the board leaves before any gold is taken or the purchase is counted.
            if (!board_.IncreaseForgeLevel()) return false;
            break;
        case Kind::Speed:
            ++currentSpeedLevel;
            break;
        case Kind::Gem:
            ++currentGemLevel;
            break;
        case Kind::Double:
            ++currentDoubleLevel;
            break;
        case Kind::LevelBoost:
            ++currentLevelBoost;
            break;
    }
    ApplyLevel(kind);
    currency_.AddCurrency(Currency::Gold, -price);
    stats_.IncrementStat("upgrades", 1);
    return true;
}

void UpgradeController::BuyBatch(Kind kind, int count) {
    // Planned afresh from the gold at the press, since the row may have been drawn up to a second
    // earlier.
    const UpgradeBatch batch = PlanBatch(kind, count, currency_.currentGold);
    if (batch.affordable) {
        AudioManager::Play("Click", 1.0f);
        int bought = 0;
        while (bought < batch.levels && RaiseOneLevel(kind)) ++bought;
        // Saves whatever was raised, even if the loop stopped short of the plan.
        if (bought > 0) SaveUpgrades();
    }
    SetupScreen();
}

void UpgradeController::BuyBatchOf(int kind, int count) {
    if (!KnownKind(kind) || count < 0) {
        Log::Error(
            "UpgradeController.BuyBatch: the upgrade is 0 to 4 and the count 0 (Max) or "
            "more");
        return;
    }
    BuyBatch(static_cast<Kind>(kind), count);
}

void UpgradeController::SelectBatch(int count) {
    if (std::find(std::begin(kBatchChoices), std::end(kBatchChoices), count) ==
        std::end(kBatchChoices)) {
        Log::Error("UpgradeController.SelectBatch: the choices are 1, 10 and 0 (Max)");
        return;
    }
    AudioManager::Play("Click", 1.0f);
    batchSize_ = count;
    MarkBatchButtons();
    SetupScreen();
}

// The choice in force is lit and takes no press; the others stay plain buttons.
void UpgradeController::MarkBatchButtons() {
    for (int i = 0; i < 3; ++i) {
        const bool chosen = kBatchChoices[i] == batchSize_;
        MarkChoice(batchButtons[i], chosen);
        if (batchButtons[i]) batchButtons[i]->interactable = !chosen;
    }
}

}  // namespace yr
