#pragma once
#include <string>

#include "platform/lang/Translator.h"
#include "shell/UIScreen.h"

namespace yr {

class Store;

class Analytics;
class AudioManager;
class Button;
class CurrencyController;
class Label;
class MergeManager;
class Node;
class ParticleEmitter;
class StatTracker;
class UpgradeController;

// What the prestige reset resets and tells: handed to the menu when it is built.
struct PrestigeParts {
    CurrencyController& currency;
    MergeManager& board;
    UpgradeController& upgrades;
    AudioManager& audio;
    Analytics& analytics;
    StatTracker& stats;
    Store& store;
};

// The prestige screen: shows the hearts (soul gems) held and those a reset would give, asks
// for confirmation and runs the reset behind a full overlay with a six-second count-up of the
// new bonus. The reset reaches the save file in one write, so a game killed at any moment
// starts again either before the reset or after it.
class SoulGemMenu : public UIScreen {
  public:
    static constexpr double kRequirement = 25.0;
    static constexpr const char* kQuestion = TrMark("Do you want to reset now for {0} hearts?");

    explicit SoulGemMenu(PrestigeParts parts) : parts_(parts) {}

    // True while a reset runs: the board's return routine and the away screen hold back.
    static inline bool resetting = false;

    // A new scene never starts half-way through a reset, even if the last one was torn down
    // during one.
    void Awake() override { resetting = false; }
    void Open() override;
    // The back gesture and the close button wait while a reset runs.
    bool IsOpenForBack() const override { return open && !resetting; }
    void Close() override;

    void OpenPopup();
    void ClosePopup();
    // Starts the reset (the confirmation's button); refused below the requirement.
    void KickOffReset();
    bool ResetRunning() const { return running_; }

    Label* currentSoulGems = nullptr;
    Label* resetSoulGems = nullptr;
    Label* soulGemBoostText = nullptr;
    Label* areYouSureText = nullptr;
    Button* resetButton = nullptr;
    Node* resetOverlay = nullptr;
    ParticleEmitter* particles = nullptr;
    Node* areYouSure = nullptr;
    Node* meetRequirement = nullptr;
    double requirement = kRequirement;

  private:
    Routine ResetRoutine();
    // The three resets, the event and the statistic, written to the file together.
    void ResetEverything();
    void ShowBoost(double percent);
    std::string Amount(double value) const;
    double Reward() const;

    PrestigeParts parts_;

    bool running_ = false;
};

}  // namespace yr
