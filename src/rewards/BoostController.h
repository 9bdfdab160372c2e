#pragma once
#include <map>
#include <string>
#include <vector>

#include "foundation/AdResult.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/ShortcutListener.h"
#include "platform/Singleton.h"
#include "rewards/Boost.h"
#include "rewards/BoostState.h"
#include "rewards/BoostTemplate.h"

namespace yr {

class Animator;
class Label;
class Node;
class ParticleEmitter;
class ProgressBar;
class UIScreen;
class Adverts;
class Analytics;
class DebugManager;
class MergeManager;
class StatTracker;
class Store;

// What the boosts change and tell: handed to the controller when it is built.
struct BoostParts {
    MergeManager& board;
    Store& store;
    Adverts& adverts;
    Analytics& analytics;
    StatTracker& stats;
    const DebugManager& debug;  // the keypad offers a boost while debugging
};

// Timed power-ups that come round by themselves: a minute or so after start and after each
// boost, the boost button lights up with a freshly drawn boost; the player activates it and
// it runs for its duration. Every few activations the player is offered a supercharged
// version for watching a rewarded advert. Changes the board only through its boost setters.
class BoostController : public Component,
                        public SceneInstance<BoostController>,
                        public ShortcutListener {
  public:
    static constexpr float kMinWait = 60.0f;
    static constexpr float kMaxWait = 90.0f;

    explicit BoostController(BoostParts parts) : parts_(parts) {}

    void Awake() override;
    void Update() override;
    void OnShortcut(ShortcutKey key) override;

    void OpenBoostScreen();
    void PressActivate();
    void RunSuperBoost();
    void SkipSuper();
    void RunCurrentBoost();
    void HandleAdResult(AdResult result);

    Boost GetRandomBoost() const;
    Boost GetSuperBoost(BoostType kind) const;
    static std::string FormatBoostText(BoostType kind, float magnitude, float duration);
    void ActivateBoost(BoostType kind, float magnitude, float duration);
    void EndBoost(BoostType kind);
    void SetupSuperScreen();
    bool WastedOnAFullBoard(BoostType kind) const;
    void ActivateSuperBoost();

    int SuperCountdown() const;
    void SetSuperCountdown(int value);
    // Seconds until the next offer on the device clock; 0 once it is due.
    double SecondsToNextBoost();

    std::vector<BoostTemplate> boostTemplates;
    std::map<BoostType, BoostTemplate> templateDictionary;
    ProgressBar* boostTimer = nullptr;
    Animator* buttonAnim = nullptr;
    UIScreen* boostScreen = nullptr;
    UIScreen* superScreen = nullptr;
    Label* boostText = nullptr;
    Label* superText = nullptr;
    // Says that a supercharge of new items is wasted while the board has no free slot.
    Node* superWarning = nullptr;
    BoostState boostState = BoostState::Waiting;
    DateTime nextBoostTime;
    Boost currentBoost;
    ParticleEmitter* boostReadyParticles = nullptr;

  private:
    BoostParts parts_;
    Routine RunBoost(float time, BoostType kind);
    void MakeAvailable();
    void ScheduleNext();
    void ApplyEffect(BoostType kind, float magnitude);
    void UndoEffect(BoostType kind);
    double DeviceSeconds();

    RoutineId running_ = 0;
    bool superOffered_ = false;
    bool superPending_ = false;
    bool offerCounted_ = false;  // the offer on the button has counted in "boosts"
    double nextSparkle_ = 0.0;
    static constexpr double kSparkleSeconds = 1.0;
    static constexpr int kSparkleBurst = 6;
    double nextBoostAt_ = 0.0;
    DateTime anchor_;
    DateTime lastReading_;
    double readingGameTime_ = 0.0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace yr
