/*
 * Runs the cycle of timed boosts: wait, offer, active, and back to waiting. Update turns a
 * finished wait into an offer with a drawn boost, and PressActivate either starts that boost or
 * puts a supercharged one up for an advert first. Both ways end in ActivateBoost, which applies
 * the effect to the board and starts the routine that counts the time down and finally undoes the
 * effect. boostState says which calls are accepted, while currentBoost carries the drawn boost
 * through the whole cycle. Waiting is measured on the device clock, a running boost on the trusted
 * clock.
 */
#include "rewards/BoostController.h"

#include <algorithm>
#include <cmath>

#include "board/MergeManager.h"
#include "foundation/Adverts.h"
#include "foundation/Analytics.h"
#include "foundation/StatTracker.h"
#include "foundation/Store.h"
#include "platform/Animator.h"
#include "platform/DeviceClock.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ParticleEmitter.h"
#include "platform/ProgressBar.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/TrustedClock.h"
#include "platform/lang/Translator.h"
#include "rewards/BoostKeys.h"
#include "shell/DebugManager.h"
#include "shell/UIScreen.h"

namespace yr {

// boostTemplates and boostTimer have to be set before this runs: the dictionary is filled from the
// templates once, and the bar is hidden here.
void BoostController::Awake() {
    RegisterInstance(this);
    boostState = BoostState::Waiting;
    // Needed before ScheduleNext, which calls DeviceSeconds and so measures from anchor_.
    anchor_ = lastReading_ = Services::Device().Now();
    readingGameTime_ = Time::GameTime();
    ScheduleNext();
    templateDictionary.clear();
    for (const BoostTemplate& entry : boostTemplates)
        templateDictionary.emplace(entry.boostType, entry);
    if (boostTimer) boostTimer->GetNode()->SetActive(false);
}

// The device clock to a fraction of a second: its reading, moved on by the time played
// while the reading stands still. A real clock ticks every second, so this only fills in
// between ticks; a clock set back or forward moves it by as much.
double BoostController::DeviceSeconds() {
    const DateTime reading = Services::Device().Now();
    // A new reading restarts the fraction; otherwise the time played before the tick would be
    // counted on top of the second it belongs to.
    if (reading != lastReading_) {
        lastReading_ = reading;
        readingGameTime_ = Time::GameTime();
    }
    // With the reading 5 seconds past the anchor and 0.4 seconds played since it changed, this
    // gives 5.4.
    return static_cast<double>(reading.SecondsSince(anchor_)) +
           (Time::GameTime() - readingGameTime_);
}

// One wait is stored twice: nextBoostAt_ keeps the fraction and decides when the offer comes,
// while nextBoostTime is a whole-second date, rounded up. A wait of 73.2 seconds sets the date 74
// seconds ahead.
void BoostController::ScheduleNext() {
    const float wait = Random::Range(kMinWait, kMaxWait);
    nextBoostAt_ = DeviceSeconds() + wait;
    nextBoostTime = Services::Device().Now().AddSeconds(static_cast<int64_t>(std::ceil(wait)));
}

double BoostController::SecondsToNextBoost() {
    return std::max(0.0, nextBoostAt_ - DeviceSeconds());
}

void BoostController::Update() {
    if (boostState == BoostState::Waiting && DeviceSeconds() >= nextBoostAt_) MakeAvailable();
    // The particles keep playing while a boost is on offer.
    if (boostState == BoostState::Available && boostReadyParticles &&
        Time::GameTime() >= nextSparkle_) {
        // One small burst a second, as each one moves nextSparkle_ on by kSparkleSeconds from the
        // current game time.
        boostReadyParticles->Emit(kSparkleBurst);
        nextSparkle_ = Time::GameTime() + kSparkleSeconds;
    }
}

void BoostController::OnShortcut(ShortcutKey key) {
    if (key == ShortcutKey::KeypadMultiply && parts_.debug.debugEnabled) MakeAvailable();
}

void BoostController::MakeAvailable() {
    // Drawn once per offer and kept, so the screen describes the same boost that the activation
    // starts.
    currentBoost = GetRandomBoost();
    // A new offer may count once more in the "boosts" statistic.
    offerCounted_ = false;
    boostState = BoostState::Available;
    if (buttonAnim) {
        buttonAnim->SetBool("In", true);
        buttonAnim->Play("BoostIn");
    }
    if (boostReadyParticles) boostReadyParticles->Play();
    nextSparkle_ = Time::GameTime() + kSparkleSeconds;
}

Boost BoostController::GetRandomBoost() const {
    int kind = Random::Range(0, kBoostTypeCount);
    // Merge is made rarer by one second draw, which may give Merge again. With four equally likely
    // kinds it comes up 1/4 x 1/4 = 1 time in 16, each other kind 5 times in 16.
    if (kind == static_cast<int>(BoostType::Merge)) kind = Random::Range(0, kBoostTypeCount);
    Boost boost;
    boost.boostType = static_cast<BoostType>(kind);
    boost.superCharged = false;
    auto it = templateDictionary.find(boost.boostType);
    if (it != templateDictionary.end()) boost.boostData = it->second.GetRandomTemplate();
    return boost;
}

// Keeps the kind and swaps in the template's single supercharge values, so unlike the plain boost
// there is no draw among variants.
Boost BoostController::GetSuperBoost(BoostType kind) const {
    Boost boost;
    boost.boostType = kind;
    boost.superCharged = true;
    auto it = templateDictionary.find(kind);
    if (it != templateDictionary.end()) boost.boostData = it->second.superchargeConfig;
    return boost;
}

void BoostController::OpenBoostScreen() {
    if (boostState != BoostState::Available) return;
    if (superOffered_) {
        // The super screen was closed with the back gesture: the offer stands.
        SetupSuperScreen();
        return;
    }
    if (boostScreen) boostScreen->Open();
    if (boostText)
        boostText->SetText(FormatBoostText(currentBoost.boostType, currentBoost.boostData.magnitude,
                                           currentBoost.boostData.time));
}

int BoostController::SuperCountdown() const {
    // A supercharge is offered every two or three activations.
    return parts_.store.GetIntWithin(kSuperCooldownKey, 2, {0, 3});
}
void BoostController::SetSuperCountdown(int value) {
    // At 0 or below the offer is due alike: a count kept from going lower cannot wrap.
    parts_.store.SetInt(kSuperCooldownKey, std::max(value, 0));
}

// Refuses while a supercharge is on offer: that offer is settled by the advert or by skipping, not
// by a second press.
void BoostController::PressActivate() {
    if (boostState != BoostState::Available || superOffered_) return;
    // Without a ready advert the plain boost runs and the count stays at 0, so the next press
    // tries again. From a count of 2, two plain presses take it to 1 and 0, and the third brings
    // the offer.
    if (SuperCountdown() <= 0 && parts_.adverts.Ready()) {
        SetupSuperScreen();
        // The count restarts when the offer is made, not when it is accepted, so declining does
        // not bring it back on the next activation.
        SetSuperCountdown(Random::Range(2, 4));
        return;
    }
    ActivateBoost(currentBoost.boostType, currentBoost.boostData.magnitude,
                  currentBoost.boostData.time);
    SetSuperCountdown(SuperCountdown() - 1);
    Log::Debug("Super countdown: " + std::to_string(SuperCountdown()));
}

// Also called by OpenBoostScreen to show a standing offer again, so it leaves the countdown alone.
// currentBoost stays the plain boost here, since SkipSuper still has to run it.
void BoostController::SetupSuperScreen() {
    superOffered_ = true;
    if (boostScreen) boostScreen->Close();
    if (superScreen) superScreen->Open();
    const Boost super = GetSuperBoost(currentBoost.boostType);
    if (superText)
        superText->SetText(
            FormatBoostText(super.boostType, super.boostData.magnitude, super.boostData.time));
    if (superWarning) superWarning->SetActive(WastedOnAFullBoard(super.boostType));
}

// A boost of new items gives nothing while no slot is free for one.
bool BoostController::WastedOnAFullBoard(BoostType kind) const {
    const bool spawns = kind == BoostType::Level || kind == BoostType::Speed;
    return spawns && parts_.board.GetEmptySlots() == 0;
}

void BoostController::RunSuperBoost() {
    if (!superOffered_ || !parts_.adverts.Ready()) return;
    superPending_ = true;
    // alive_ is held by the controller alone, so the weak pointer expires with it and an answer
    // that comes later never touches `this`.
    std::weak_ptr<int> alive = alive_;
    parts_.adverts.ShowAd([this, alive](AdResult result) {
        if (!alive.expired()) HandleAdResult(result);
    });
}

void BoostController::SkipSuper() {
    if (!superOffered_) return;
    // Cleared before the boost starts, so the next offer begins on the plain screen again.
    superOffered_ = false;
    if (superScreen) superScreen->Close();
    RunCurrentBoost();
}

void BoostController::RunCurrentBoost() {
    if (boostState != BoostState::Available) return;
    ActivateBoost(currentBoost.boostType, currentBoost.boostData.magnitude,
                  currentBoost.boostData.time);
}

// An answer other than Success changes nothing: the offer stands, and the player can watch again
// or skip.
void BoostController::HandleAdResult(AdResult result) {
    if (result != AdResult::Success || !superPending_) return;
    superPending_ = false;  // the advert pays once
    if (boostState == BoostState::Active) {
        // The player took the plain boost before the advert's answer came: the advert still
        // earns the supercharged boost, which takes the plain one's place.
        StopRoutine(running_);
        if (boostTimer) boostTimer->GetNode()->SetActive(false);
        // Undone before the supercharge is applied; in the other order the reset would wipe out
        // the new effect, as both have the same kind.
        UndoEffect(currentBoost.boostType);
    } else if (boostState != BoostState::Available) {
        return;
    }
    superOffered_ = false;
    ActivateSuperBoost();
    if (superScreen) superScreen->Close();
    parts_.analytics.TriggerEvent(AnalyticsEvent::WatchAd, {{"AdType", std::string("superBoost")}});
}

void BoostController::ActivateSuperBoost() {
    parts_.stats.IncrementStat("superBoosts", 1);
    // Replaces the plain boost and keeps its kind, so currentBoost describes what is running from
    // here on.
    currentBoost = GetSuperBoost(currentBoost.boostType);
    ActivateBoost(currentBoost.boostType, currentBoost.boostData.magnitude,
                  currentBoost.boostData.time);
}

void BoostController::ActivateBoost(BoostType kind, float magnitude, float duration) {
    // One offer is one boost, also when its supercharge replaces the plain one taken first.
    if (!offerCounted_) parts_.stats.IncrementStat("boosts", 1);
    offerCounted_ = true;
    boostState = BoostState::Active;
    if (buttonAnim) {
        buttonAnim->SetBool("In", false);
        buttonAnim->Play("BoostOut");
    }
    if (boostScreen) boostScreen->Close();
    ApplyEffect(kind, magnitude);
    // The id is kept for HandleAdResult. A replaced boost's routine left running would reach
    // EndBoost and reset the supercharged effect partway through.
    running_ = StartRoutine(RunBoost(duration, kind));
}

void BoostController::ApplyEffect(BoostType kind, float magnitude) {
    MergeManager* board = &parts_.board;
    switch (kind) {
        case BoostType::Level:
            // Level and Merge work in whole levels, so the cast cuts off a fraction: 2.5 becomes
            // 2.
            board->SetLevelBoost(static_cast<int>(magnitude));
            break;
        case BoostType::Speed:
            board->SetSpeedMultiplier(magnitude);
            break;
        case BoostType::Income:
            board->SetIncomeMultiplier(magnitude);
            break;
        case BoostType::Merge:
            board->SetMergeBoost(static_cast<int>(magnitude));
            break;
    }
}

// Mirrors ApplyEffect with neutral values, 1 for the multipliers and 0 for the merge levels. A new
// kind needs a case in both, or its effect is not applied or not taken back.
void BoostController::UndoEffect(BoostType kind) {
    MergeManager* board = &parts_.board;
    switch (kind) {
        case BoostType::Level:
            board->ResetLevelBoost();
            break;
        case BoostType::Speed:
            board->SetSpeedMultiplier(1.0f);
            break;
        case BoostType::Income:
            board->SetIncomeMultiplier(1.0f);
            break;
        case BoostType::Merge:
            board->SetMergeBoost(0);
            break;
    }
}

// The boost ends on whichever comes first, the trusted clock reaching boostEnd or the played time
// passing `time`. Time that passes on the clock without frames therefore counts as well.
Routine BoostController::RunBoost(float time, BoostType kind) {
    const DateTime boostEnd =
        Services::Trusted().Now().AddSeconds(static_cast<int64_t>(std::ceil(std::max(0.0f, time))));
    if (boostTimer) boostTimer->GetNode()->SetActive(true);
    float played = 0.0f;
    for (;;) {
        const DateTime now = Services::Trusted().Now();
        // A duration of zero or less leaves here, before the division by `time` below.
        if (now >= boostEnd || time <= 0.0f) break;
        played += Time::DeltaTime();
        // The trusted clock reads whole seconds; the played time fills in between.
        const float left = std::min(static_cast<float>(boostEnd.SecondsSince(now)), time - played);
        // For a boost of 30 seconds with 10 played and 5 left on the clock, the smaller value
        // counts: 5 / 30 fills about a sixth of the bar.
        if (boostTimer) boostTimer->value = std::clamp(left / time, 0.0f, 1.0f);
        if (played > time) break;
        co_await NextFrame{};
    }
    if (boostTimer) boostTimer->GetNode()->SetActive(false);
    EndBoost(kind);
}

void BoostController::EndBoost(BoostType kind) {
    boostState = BoostState::Waiting;
    // The next wait starts when the boost ends, not when it was activated.
    ScheduleNext();
    UndoEffect(kind);
}

namespace {

std::string General(float value) {
    char buffer[32];
    // %g drops trailing zeros, so 2.0 reads "2" and 1.5 stays "1.5".
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace

// The texts show the magnitude as it is, while `levels` only picks the plural form: 1 is singular,
// 1.2 rounds to 1 but is raised to 2 for the plural, and 3 stays 3.
std::string BoostController::FormatBoostText(BoostType kind, float magnitude, float duration) {
    const std::string m = Translator::Numeral(General(magnitude));
    const std::string d = Translator::Numeral(General(duration));
    // A level or more: the wording counts the levels.
    const int64_t levels = magnitude > 1.0f ? std::max<int64_t>(2, std::llround(magnitude)) : 1;
    switch (kind) {
        case BoostType::Level:
            return TrN("New items spawn {0} level higher for {1} seconds",
                       "New items spawn {0} levels higher for {1} seconds", levels, m, d);
        case BoostType::Speed:
            return Tr("New items spawn {0}x faster for {1} seconds", m, d);
        case BoostType::Income:
            return Tr("All items produce x{0} gold for {1} seconds", m, d);
        case BoostType::Merge:
            return TrN("Items merge {0} level higher for {1} seconds",
                       "Items merge {0} levels higher for {1} seconds", levels, m, d);
    }
    return Tr("Activate a boost!");
}

}  // namespace yr
