/*
 * Plays a game session by itself at 60 frames per simulated second and records how the economy
 * grows. Play runs the loop: it merges at a set rate and, once a second, looks at away gold, a
 * reset, the next smithy and an upgrade, in that order. Time is the sum of frames played and
 * breaks skipped by moving the fake clocks, and that sum decides when to sample and when to stop.
 * The steps share the pointers gathered by FindParts, so it has to run before them.
 */
#include "app/BalanceBot.h"

#include <map>

#include "app/GameSession.h"
#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "board/NextGoalLine.h"
#include "foundation/CurrencyController.h"
#include "progression/SoulGemMenu.h"
#include "progression/TimeSinceAwayHandler.h"
#include "progression/UpgradeController.h"

namespace yr {

namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

void BalanceBot::FindParts() {
    // Looked up once per Play, so the objects found must last the whole run, resets included.
    const Scene& scene = session_.GetScene();
    parts_.board = scene.FindObjectOfType<MergeManager>();
    parts_.currencies = scene.FindObjectOfType<CurrencyController>();
    parts_.upgrades = scene.FindObjectOfType<UpgradeController>();
    parts_.away = scene.FindObjectOfType<TimeSinceAwayHandler>();
    parts_.prestige = scene.FindObjectOfType<SoulGemMenu>();
}

// The first pass notes one active slot per level, and the second goes through the levels from the
// lowest, as std::map keeps them sorted, looking for a partner. With levels 3, 1, 3, 1 in slots 0
// to 3, slots 3 and 1 go to Merge. Only the first pair found is tried, and its result is returned.
bool BalanceBot::MergeLowestPair(MergeManager& board) {
    std::map<int, CenterToObject*> firstOfLevel;
    for (int i = 0; i < board.SlotCount(); ++i) {
        CenterToObject* slot = board.GetSlot(i);
        if (!slot || slot->State() != TileState::Active) continue;
        if (slot->ItemIndex() >= board.GetMaxIndex()) continue;
        // emplace does not replace an existing entry, so each level keeps its earliest slot.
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
    auto* upgrades = parts_.upgrades;
    auto* currencies = parts_.currencies;
    if (!upgrades || !currencies) return false;
    using Kind = UpgradeController::Kind;
    Kind best = Kind::Forge;
    // A negative cost means that no upgrade below its top level has been found yet.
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
    // Checking the cheapest is enough: if the gold does not cover it, no other upgrade is
    // affordable either.
    if (bestCost < 0 || bestCost > currencies->currentGold) return false;
    upgrades->Buy(best);
    ++upgradesBought_;
    return true;
}

// Returns the index of the smithy bought, or -1 if none was. Indices start at 0, so the second
// smithy is 1, the value Play looks for.
int BalanceBot::TryUnlockNextSmithy(MergeManager& board) {
    auto* currencies = parts_.currencies;
    const int next = board.CurrentShop() + 1;
    if (!currencies || next >= static_cast<int>(board.GetSmithies().size())) return -1;
    // Unless playing on, only the second smithy is bought.
    if (next > 1 && !options_.keepPlaying) return -1;
    if (!board.GetShopUnlockable(next) || board.GetShopUnlocked(next)) return -1;
    const double cost = board.GetCostToUnlock(next);
    if (currencies->currentGold < cost) return -1;
    currencies->AddCurrency(Currency::Gold, -cost);
    board.Transition(next);
    return next;
}

bool BalanceBot::TryReset() {
    auto* currencies = parts_.currencies;
    auto* menu = parts_.prestige;
    if (options_.resetAtHearts <= 0 || !currencies || !menu || menu->ResetRunning()) return false;
    // After the first, a reset waits until it at least doubles the hearts held: resetting at
    // every 25 restarts the run every few minutes once the bonus is large.
    const double toAdd = currencies->GetSoulGemsToAdd();
    // With a threshold of 25 and 40 hearts held, 30 to add is refused although it passes the
    // threshold, and 40 is accepted.
    if (toAdd < options_.resetAtHearts || toAdd < currencies->soulGems) return false;
    menu->KickOffReset();
    // Asks the menu whether the reset really began, so that Play records only those that did.
    return menu->ResetRunning();
}

BalanceBot::Sample BalanceBot::Measure(MergeManager& board, double seconds) const {
    Sample sample;
    sample.minute = seconds / 60.0;
    sample.gold = parts_.currencies ? parts_.currencies->currentGold : 0.0;
    sample.goldPerSecond = board.GetTotalGPS() * board.IncomeMultiplier();
    sample.highest = board.HighestThisRound();
    sample.forgeLevel = board.CurrentStartIndex();
    if (auto* upgrades = parts_.upgrades) sample.speedLevel = upgrades->currentSpeedLevel;
    sample.upgradesBought = upgradesBought_;
    if (auto* currencies = parts_.currencies) {
        sample.hearts = currencies->soulGems;
        sample.heartsToAdd = currencies->GetSoulGemsToAdd();
    }
    // Nobody watches the bot's run, so the line is not redrawn: it is asked what it would say.
    if (const auto* line = session_.GetScene().FindObjectOfType<NextGoalLine>())
        sample.goal = line->TextFor(sample.gold);
    return sample;
}

// Imitates leaving the game: the device clock and the trusted clock move by the same whole seconds
// between pause and resume, so they agree on the length of the absence.
void BalanceBot::GoAway(double seconds) {
    session_.Pause();
    const auto whole = static_cast<int64_t>(seconds);
    if (auto* device = session_.FakeDevice()) device->Advance(whole);
    if (auto* trusted = session_.FakeTrusted()) trusted->Advance(whole);
    session_.Resume();
}

double BalanceBot::CollectAway() {
    auto* handler = parts_.away;
    auto* currencies = parts_.currencies;
    if (!handler || !currencies || !handler->isOpening) return 0;
    // The gain is measured as the change in gold across Collect, so it is what the player really
    // received.
    const double before = currencies->currentGold;
    handler->Collect();
    return currencies->currentGold - before;
}

// Both arguments are in simulated seconds, breaks included. sampleSeconds must be above zero,
// because the sampling loop adds it until it has passed the present moment.
BalanceBot::Report BalanceBot::Play(double seconds, double sampleSeconds) {
    Report report;
    session_.Step(2);
    FindParts();
    MergeManager* board = parts_.board;
    if (!board) return report;
    // Two merges a second give 60 / 2 = 30 frames between tries. A rate of 120 would be cut down
    // to 0, so the floor of 1 limits the bot to one try per frame and keeps the remainder below
    // from dividing by zero.
    const int framesPerMerge =
        std::max(1, static_cast<int>(kFramesPerSecond / options_.mergesPerSecond));
    const bool mixed = options_.sessionsPerDay > 0 && options_.sessionMinutes > 0;
    const long framesPerSession =
        mixed ? static_cast<long>(options_.sessionMinutes * 60 * kFramesPerSecond) : 0;
    // The part of the day not played is shared out among the breaks: 4 sessions of 15 minutes take
    // 3600 seconds, leaving 82800 / 4 = 20700 seconds for each break. Sessions that overfill the
    // day give no break time.
    const double awayPerBreak =
        mixed ? std::max(0.0, (86400.0 - options_.sessionsPerDay * options_.sessionMinutes * 60) /
                                  options_.sessionsPerDay)
              : 0.0;
    // The away screen opens a few seconds after the return; the bot collects it then.
    long collectAtFrame = -1;
    double awaySeconds = 0, nextSample = 0, nextProgress = 0;
    for (long frame = 0;; ++frame) {
        const double active = static_cast<double>(frame) / kFramesPerSecond;
        const double now = active + awaySeconds;
        if (now > seconds) break;
        if (now >= nextSample) {
            // A long break can jump over several sample points; one sample is taken for them all,
            // and nextSample then moves beyond the present.
            report.samples.push_back(Measure(*board, now));
            while (nextSample <= now) nextSample += sampleSeconds;
        }
        if (frame % framesPerMerge == 0) MergeLowestPair(*board);
        if (frame % kFramesPerSecond == 0) {
            if (options_.progress && now >= nextProgress) {
                options_.progress(now / seconds);
                // Progress is reported at most once per 600 simulated seconds.
                nextProgress = now + 600;
            }
            // A value of -1 means no collection is due. Away gold comes first in this block, so
            // the purchases below can spend it.
            if (frame >= collectAtFrame && collectAtFrame >= 0) {
                report.awayGold += CollectAway();
                collectAtFrame = -1;
            }
            if (TryReset()) {
                report.resetMinutes.push_back(now / 60.0);
                report.resetActiveMinutes.push_back(active / 60.0);
            }
            // After a reset the smithies are locked again: a bot playing on buys them again, and
            // the later ones too.
            if ((report.unlockSeconds < 0 || options_.keepPlaying) &&
                TryUnlockNextSmithy(*board) == 1 && report.unlockSeconds < 0) {
                // Reached for the first purchase of the second smithy only; buying it again after
                // a reset finds unlockSeconds already set.
                report.unlockSeconds = now;
                report.unlockActiveSeconds = active;
                report.highestAtUnlock = board->HighestThisRound();
                report.samples.push_back(Measure(*board, now));
                if (!options_.keepPlaying) {
                    session_.Advance(1.0);
                    break;
                }
            }
            if (options_.buyUpgrades) BuyCheapestUpgrade();
        }
        session_.Step(1);
        // A break is taken only if it ends before the run does, so the run never finishes in the
        // middle of an absence.
        if (mixed && (frame + 1) % framesPerSession == 0 && now + awayPerBreak < seconds) {
            GoAway(awayPerBreak);
            awaySeconds += awayPerBreak;
            const double delay = parts_.away ? parts_.away->openDelay : 5.0;
            // Allows one second beyond the handler's own delay: with a delay of 5 the collection
            // is due (5 + 1) * 60 = 360 frames after the next frame.
            collectAtFrame = frame + 1 + static_cast<long>((delay + 1) * kFramesPerSecond);
        }
    }
    return report;
}

}  // namespace yr
