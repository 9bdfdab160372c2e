/*
 * Fills the prestige screen and runs the reset it leads to. Open() weighs the reward against the
 * requirement, the pop-up asks, and KickOffReset() checks once more before starting
 * ResetRoutine(). The routine counts the bonus up, holds it, and only then calls
 * ResetEverything(). While it runs, running_ blocks a second start and Close(), and the static
 * resetting tells code outside this menu to hold back.
 */
#include "progression/SoulGemMenu.h"

#include <fmt/format.h>
#include <cmath>

#include "board/MergeManager.h"
#include "foundation/Analytics.h"
#include "foundation/CurrencyController.h"
#include "foundation/StatTracker.h"
#include "foundation/Store.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/ParticleEmitter.h"
#include "platform/lang/Translator.h"
#include "progression/UpgradeController.h"
#include "shell/AudioManager.h"

namespace yr {

namespace {

constexpr double kStepSeconds = 0.125;
// At 0.125 s a step the count takes 24 waits: one before the loop and 23 inside it.
constexpr float kCountSeconds = 3.0f;
constexpr double kHoldSeconds = 3.0;

// Holds the store's writes for its lifetime, also when a reset step throws.
struct WriteHold {
    explicit WriteHold(Store& store) : store_(store) { store_.HoldWrites(); }
    ~WriteHold() { store_.ReleaseWrites(); }
    // A copy would release the same hold a second time.
    WriteHold(const WriteHold&) = delete;
    WriteHold& operator=(const WriteHold&) = delete;

  private:
    Store& store_;
};

}  // namespace

std::string SoulGemMenu::Amount(double value) const {
    return parts_.currency.FormatToString(value);
}

double SoulGemMenu::Reward() const {
    return parts_.currency.GetSoulGemsToAdd();
}

void SoulGemMenu::Open() {
    UIScreen::Open();
    if (currentSoulGems) currentSoulGems->text = Amount(parts_.currency.soulGems);
    const double reward = Reward();
    if (resetSoulGems) resetSoulGems->text = "+" + Amount(reward);
    // The button and the notice split at one value: with a requirement of 25, a reward of 25
    // enables the button and 24 shows the notice.
    if (resetButton) resetButton->interactable = reward >= requirement;
    if (meetRequirement) meetRequirement->SetActive(reward < requirement);
    if (areYouSureText) areYouSureText->text = Tr(kQuestion, Amount(reward));
}

void SoulGemMenu::Close() {
    if (running_) return;
    UIScreen::Close();
}

void SoulGemMenu::OpenPopup() {
    AudioManager::Play("Click", 1.0f);
    if (areYouSure) areYouSure->SetActive(true);
}

void SoulGemMenu::ClosePopup() {
    AudioManager::Play("Click", 1.0f);
    if (areYouSure) areYouSure->SetActive(false);
}

void SoulGemMenu::KickOffReset() {
    if (running_ || Reward() < requirement) return;
    if (!open) Open();
    // Set before the routine starts, so a second tap on the confirm button is refused above.
    running_ = true;
    StartRoutine(ResetRoutine());
}

void SoulGemMenu::ShowBoost(double percent) {
    if (soulGemBoostText) soulGemBoostText->text = fmt::format("+{}%", percent);
}

Routine SoulGemMenu::ResetRoutine() {
    resetting = true;
    if (resetOverlay) resetOverlay->SetActive(true);
    if (particles) particles->Play();
    ShowBoost(0);
    AudioManager::Play("Click", 1.0f);
    parts_.audio.TempMute(true);
    const double target = Reward();
    float t = 0.0f;
    co_await WaitSeconds(kStepSeconds);
    for (;;) {
        // With a target of 30 this shows 0, then 1 (1.25 floored), up to 28 at 2.875 s; the exact
        // target follows after the loop.
        ShowBoost(std::floor(target * static_cast<double>(t / kCountSeconds)));
        t += static_cast<float>(kStepSeconds);
        if (t >= kCountSeconds) break;
        if (particles) particles->Emit(6);
        co_await WaitSeconds(kStepSeconds);
    }
    ShowBoost(target);
    co_await WaitSeconds(kHoldSeconds);
    ResetEverything();
    co_await NextFrame{};
    parts_.audio.TempMute(false);
    if (resetOverlay) resetOverlay->SetActive(false);
    running_ = false;
    open = false;
    resetting = false;
    GetNode()->SetActive(false);
}

void SoulGemMenu::ResetEverything() {
    // Declared first and so destroyed last: the writes stay held until every step below is done.
    const WriteHold hold(parts_.store);
    parts_.currency.ResetCurrency();
    parts_.board.ResetShop();
    parts_.upgrades.ResetUpgrades();
    parts_.analytics.TriggerEvent(AnalyticsEvent::Reset);
    parts_.stats.IncrementStat("prestige", 1);
    if (areYouSure) areYouSure->SetActive(false);
}

}  // namespace yr
