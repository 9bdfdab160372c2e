#pragma once
#include <functional>
#include <string>
#include <vector>

namespace yr {

class CurrencyController;
class GameSession;
class SoulGemMenu;
class TimeSinceAwayHandler;
class UpgradeController;
class MergeManager;

// A simple player for pacing measurements: it merges the lowest equal pair at a steady rate,
// buys the cheapest gold upgrade it can afford, and unlocks and enters the second smithy (and,
// playing on, the later ones) as soon as it can. It plays a headless session on its fake
// clocks.
class BalanceBot {
  public:
    struct Options {
        double mergesPerSecond = 1.0;
        bool buyUpgrades = true;
        // Plays on after the second smithy instead of stopping there.
        bool keepPlaying = false;
        // Resets (prestige) as soon as a reset gives this many hearts, and at least as many as
        // are held; 0: never.
        double resetAtHearts = 0;
        // Mixed play: this many sessions a day of `sessionMinutes` active minutes each, the
        // rest of the day away (paused, the clocks moved on, the away screen collected on
        // return); 0: plays without a break.
        int sessionsPerDay = 0;
        double sessionMinutes = 20;
        // Told the share of the run played, now and then (a progress bar on long runs).
        std::function<void(double)> progress;
    };
    struct Sample {
        double minute = 0;
        double gold = 0;
        double goldPerSecond = 0;
        int highest = 0;
        int forgeLevel = 0;
        int speedLevel = 0;
        int upgradesBought = 0;
        double hearts = 0;       // held
        double heartsToAdd = 0;  // a reset now would give
        std::string goal;        // what the goal line says
    };
    struct Report {
        // Minutes are on the game's clock, time away included; active minutes count play only.
        double unlockSeconds = -1;  // when the second smithy was bought; -1 if never
        double unlockActiveSeconds = -1;
        int highestAtUnlock = 0;
        std::vector<Sample> samples;
        std::vector<double> resetMinutes;
        std::vector<double> resetActiveMinutes;
        double awayGold = 0;  // collected on the away screen
    };

    BalanceBot(GameSession& session, Options options) : session_(session), options_(options) {}

    // Plays for up to `seconds` of game time (time away included), sampling every
    // `sampleSeconds`; stops early once the second smithy has been entered.
    Report Play(double seconds, double sampleSeconds);

  private:
    bool MergeLowestPair(MergeManager& board);
    bool BuyCheapestUpgrade();
    // Buys and enters the smithy after the current one when it can; its index, else -1.
    int TryUnlockNextSmithy(MergeManager& board);
    bool TryReset();
    // Pauses, moves both fake clocks on by `seconds` and resumes: the game's own time-away path.
    void GoAway(double seconds);
    // Collects the away screen once it has opened; the gold it paid.
    double CollectAway();
    Sample Measure(MergeManager& board, double seconds) const;

    // The scene's parts the bot plays with, found once when it starts to play.
    struct Parts {
        MergeManager* board = nullptr;
        CurrencyController* currencies = nullptr;
        UpgradeController* upgrades = nullptr;
        TimeSinceAwayHandler* away = nullptr;
        SoulGemMenu* prestige = nullptr;
    };
    void FindParts();

    GameSession& session_;
    Options options_;
    Parts parts_;
    int upgradesBought_ = 0;
};

}  // namespace yr
