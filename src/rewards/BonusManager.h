#pragma once
#include <cstdint>
#include <memory>

#include "foundation/AdResult.h"
#include "foundation/AnalyticsEvent.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Singleton.h"

namespace yr {

class Adverts;
class Analytics;
class AutoMerger;
class Button;
class Label;
class MergeManager;
class Node;
class ParticleEmitter;
class Store;
class UIScreen;

// The three board bonuses sold for rewarded adverts: fill the board (then a cooldown), double
// income, and auto-merge. Every end time is on the trusted clock and stored, so moving the
// device clock neither shortens nor lengthens a bonus and a restart resumes it. A routine
// counts the timers down once a second on the bonus screen and on the two badges.
class BonusManager : public Component, public SceneInstance<BonusManager> {
  public:
    BonusManager(MergeManager& board, AutoMerger& merger, Store& store, Adverts& adverts,
                 Analytics& analytics)
        : board_(board), merger_(merger), store_(store), adverts_(adverts), analytics_(analytics) {}

    void Awake() override { RegisterInstance(this); }
    void Start() override;

    // Opens the bonus screen, whose opening refreshes the offers.
    void OpenMenu();
    // Each offer enabled while its bonus is idle and an advert is ready.
    void RefreshOffers();
    // The three offers: a rewarded advert, whose first result settles the request.
    void Fill();
    void Double();
    void AutoMerge();
    void HandleFillResult(AdResult result);
    void HandleDoubleResult(AdResult result);
    void HandleMergeResult(AdResult result);
    // The grants themselves, also for rewards wired in content.
    void ActivateFill();
    void ActivateDoubleBoost();
    void ActivateAutoMerge();
    // 30 minutes of double income, added to a running double up to 45 minutes left.
    void ActivateDoubleHalfHour();

    bool IsDoubleActive() const { return isDoubleActive; }
    bool IsFillCoolingDown() const { return isFillCoolingDown; }
    bool IsAutoMerging() const { return autoMerging; }

    // ---- Settings (content) ----
    std::int32_t fillCount = 12;
    std::int32_t fillCooldownMinutes = 10;
    std::int32_t doubleMinutes = 15;
    std::int32_t halfHourMinutes = 30;
    std::int32_t doubleCapMinutes = 45;

    // ---- Scene parts (any may be null) ----
    UIScreen* bonusScreen = nullptr;
    Label* fillCooldown = nullptr;
    Label* doubleTime = nullptr;
    Label* mergeTime = nullptr;
    Label* doubleNotText = nullptr;
    Label* mergeNotText = nullptr;
    Button* fillButton = nullptr;
    Button* doubleButton = nullptr;
    Button* autoMergeButton = nullptr;
    Node* doubleNotification = nullptr;
    Node* mergeNotification = nullptr;
    ParticleEmitter* bonusParticles = nullptr;

    // ---- State ----
    DateTime fillRefreshTime;
    DateTime doubleUpTime;
    bool isFillCoolingDown = false;
    bool isDoubleActive = false;
    bool autoMerging = false;

  private:
    using Handler = void (BonusManager::*)(AdResult);
    void ShowAdFor(Handler handler);
    void StartDouble(std::int32_t minutes);
    void EndDouble();
    Routine EverySecond();
    void Step();
    void Count(AnalyticsEvent event, const char* adType);
    DateTime MergeEnd() const;

    MergeManager& board_;
    AutoMerger& merger_;
    Store& store_;
    Adverts& adverts_;
    Analytics& analytics_;

    std::uint64_t pendingAd_ = 0;
    std::uint64_t adsAsked_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace yr
