#include "app/BalanceBot.h"

#include "progression/SoulGemMenu.h"

#include <map>

#include "app/GameSession.h"
#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "progression/UpgradeController.h"

namespace yr {

namespace {

constexpr int kFramesPerSecond = 60;

CurrencyController* Currencies() {
    return CurrencyController::Instance();
}

}  // namespace

bool BalanceBot::MergeLowestPair(MergeManager& board) {
    std::map<int, CenterToObject*> firstOfLevel;
    for (int i = 0; i < board.SlotCount(); ++i) {
        CenterToObject* slot = board.GetSlot(i);
        if (!slot || slot->State() != TileState::Active) continue;
        if (slot->ItemIndex() >= board.GetMaxIndex()) continue;
        firstOfLevel.emplace(slot->ItemIndex(), slot);
    }
    for (auto& [level, first] : firstOfLevel) {
        for (int i = 0; i < board.SlotCount(); ++i) {
            CenterToObject* other = board.GetSlot(i);
            if (other != first && other->State() == TileState::Active &&
                other->ItemIndex() == level)
                return board.Merge(other, first);
        }
    }
    return false;
}

bool BalanceBot::BuyCheapestUpgrade() {
    auto* upgrades = UpgradeController::Instance();
    auto* currencies = Currencies();
    if (!upgrades || !currencies) return false;
    using Kind = UpgradeController::Kind;
    Kind best = Kind::Forge;
    double bestCost = -1;
    for (Kind kind : {Kind::Forge, Kind::Speed, Kind::Gem, Kind::Double, Kind::LevelBoost}) {
        const int level = upgrades->CurrentLevel(kind);
        if (level >= upgrades->MaxLevel(kind)) continue;
        const double cost = upgrades->GetCost(kind, level);
        if (bestCost < 0 || cost < bestCost) {
            best = kind;
            bestCost = cost;
        }
    }
    if (bestCost < 0 || bestCost > currencies->currentGold) return false;
    upgrades->Buy(best);
    ++upgradesBought_;
    return true;
}

bool BalanceBot::TryUnlockSecondSmithy(MergeManager& board) {
    auto* currencies = Currencies();
    if (!currencies || board.GetSmithies().size() < 2) return false;
    if (!board.GetShopUnlockable(1) || board.GetShopUnlocked(1)) return false;
    const double cost = board.GetCostToUnlock(1);
    if (currencies->currentGold < cost) return false;
    currencies->AddCurrency(Currency::Gold, -cost);
    board.Transition(1);
    return true;
}

bool BalanceBot::TryReset() {
    auto* currencies = Currencies();
    auto* menu = session_.GetScene().FindObjectOfType<SoulGemMenu>();
    if (options_.resetAtHearts <= 0 || !currencies || !menu || menu->ResetRunning()) return false;
    // After the first, a reset waits until it at least doubles the hearts held: resetting at
    // every 25 restarts the run every few minutes once the bonus is large.
    const double toAdd = currencies->GetSoulGemsToAdd();
    if (toAdd < options_.resetAtHearts || toAdd < currencies->soulGems) return false;
    menu->KickOffReset();
    return menu->ResetRunning();
}

BalanceBot::Sample BalanceBot::Measure(MergeManager& board, double seconds) const {
    Sample sample;
    sample.minute = seconds / 60.0;
    sample.gold = Currencies() ? Currencies()->currentGold : 0.0;
    sample.goldPerSecond = board.GetTotalGPS() * board.IncomeMultiplier();
    sample.highest = board.highestThisRound;
    sample.forgeLevel = board.CurrentStartIndex();
    if (auto* upgrades = UpgradeController::Instance())
        sample.speedLevel = upgrades->currentSpeedLevel;
    sample.upgradesBought = upgradesBought_;
    if (Currencies()) {
        sample.hearts = Currencies()->soulGems;
        sample.heartsToAdd = Currencies()->GetSoulGemsToAdd();
    }
    return sample;
}

BalanceBot::Report BalanceBot::Play(double seconds, double sampleSeconds) {
    Report report;
    session_.Step(2);
    const int framesPerMerge =
        std::max(1, static_cast<int>(kFramesPerSecond / options_.mergesPerSecond));
    const long totalFrames = static_cast<long>(seconds * kFramesPerSecond);
    const long framesPerSample = static_cast<long>(sampleSeconds * kFramesPerSecond);
    for (long frame = 0; frame <= totalFrames; ++frame) {
        MergeManager* board = MergeManager::Instance();
        if (!board) break;
        const double now = static_cast<double>(frame) / kFramesPerSecond;
        if (frame % framesPerSample == 0) report.samples.push_back(Measure(*board, now));
        if (frame % framesPerMerge == 0) MergeLowestPair(*board);
        if (frame % kFramesPerSecond == 0) {
            if (options_.progress && frame % (kFramesPerSecond * 600) == 0)
                options_.progress(static_cast<double>(frame) / static_cast<double>(totalFrames));
            if (TryReset()) report.resetMinutes.push_back(now / 60.0);
            // After a reset the smithy is locked again: a bot playing on buys it again.
            if ((report.unlockSeconds < 0 || options_.keepPlaying) &&
                TryUnlockSecondSmithy(*board) && report.unlockSeconds < 0) {
                report.unlockSeconds = now;
                report.highestAtUnlock = board->highestThisRound;
                report.samples.push_back(Measure(*board, now));
                if (!options_.keepPlaying) {
                    session_.Advance(1.0);
                    break;
                }
            }
            if (options_.buyUpgrades) BuyCheapestUpgrade();
        }
        session_.Step(1);
    }
    return report;
}

}  // namespace yr
