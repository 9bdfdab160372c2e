#include "progression/SoulGemMenu.h"

#include <fmt/format.h>
#include <cmath>

#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "foundation/StatTracker.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/ParticleEmitter.h"
#include "platform/lang/Translator.h"
#include "progression/UpgradeController.h"
#include "shell/AudioManager.h"
#include "telemetry/AnalyticsManager.h"

namespace yr {

namespace {

constexpr double kStepSeconds = 0.125;
constexpr float kCountSeconds = 3.0f;
constexpr double kHoldSeconds = 3.0;

// Holds the store's writes for its lifetime, also when a reset step throws.
struct WriteHold {
    WriteHold() { SaveManager::HoldWrites(); }
    ~WriteHold() { SaveManager::ReleaseWrites(); }
    WriteHold(const WriteHold&) = delete;
    WriteHold& operator=(const WriteHold&) = delete;
};

std::string Amount(double value) {
    CurrencyController* currency = CurrencyController::Instance();
    return currency ? currency->FormatToString(value) : fmt::format("{}", value);
}

double Reward() {
    CurrencyController* currency = CurrencyController::Instance();
    return currency ? currency->GetSoulGemsToAdd() : 0.0;
}

}  // namespace

void SoulGemMenu::Open() {
    UIScreen::Open();
    CurrencyController* currency = CurrencyController::Instance();
    if (currentSoulGems) currentSoulGems->text = Amount(currency ? currency->soulGems : 0.0);
    const double reward = Reward();
    if (resetSoulGems) resetSoulGems->text = "+" + Amount(reward);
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
    AudioManager* audio = AudioManager::Instance();
    if (audio) audio->TempMute(true);
    const double target = Reward();
    float t = 0.0f;
    co_await WaitSeconds(kStepSeconds);
    for (;;) {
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
    if (audio && AudioManager::Instance() == audio) audio->TempMute(false);
    if (resetOverlay) resetOverlay->SetActive(false);
    running_ = false;
    open = false;
    resetting = false;
    GetNode()->SetActive(false);
}

void SoulGemMenu::ResetEverything() {
    const WriteHold hold;
    if (CurrencyController* currency = CurrencyController::Instance()) currency->ResetCurrency();
    if (MergeManager* board = MergeManager::Instance()) board->ResetShop();
    UpgradeController* upgrades =
        upgradeController ? upgradeController : UpgradeController::Instance();
    if (upgrades) upgrades->ResetUpgrades();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->TriggerEvent(AnalyticsEvent::Reset);
    if (StatTracker* stats = StatTracker::Instance()) stats->IncrementStat("prestige", 1);
    if (areYouSure) areYouSure->SetActive(false);
}

}  // namespace yr
