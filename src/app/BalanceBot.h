#pragma once
#include <functional>
#include <vector>

namespace yr {

class GameSession;
class MergeManager;

// A simple player for pacing measurements: it merges the lowest equal pair at a steady rate,
// buys the cheapest gold upgrade it can afford, and unlocks and enters the second smithy as
// soon as it can. It plays a headless session on its fake clocks.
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
    };
    struct Report {
        double unlockSeconds = -1;  // when the second smithy was bought; -1 if never
        int highestAtUnlock = 0;
        std::vector<Sample> samples;
        std::vector<double> resetMinutes;
    };

    BalanceBot(GameSession& session, Options options) : session_(session), options_(options) {}

    // Plays for up to `seconds` of game time, sampling every `sampleSeconds`; stops early once
    // the second smithy has been entered.
    Report Play(double seconds, double sampleSeconds);

  private:
    bool MergeLowestPair(MergeManager& board);
    bool BuyCheapestUpgrade();
    bool TryUnlockSecondSmithy(MergeManager& board);
    bool TryReset();
    Sample Measure(MergeManager& board, double seconds) const;

    GameSession& session_;
    Options options_;
    int upgradesBought_ = 0;
};

}  // namespace yr
