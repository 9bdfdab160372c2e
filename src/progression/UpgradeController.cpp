#include "progression/UpgradeController.h"

#include <algorithm>
#include <cmath>

#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "shell/AudioManager.h"
#include "shell/UIScreen.h"

namespace yr {

namespace {

// The prices are single-precision up to their last product; these keep every intermediate
// rounded to 32 bits (no fused multiply-add, no wider evaluation).
float Round32(float value) {
    volatile float rounded = value;
    return rounded;
}
float Exp32(float x) {
    return static_cast<float>(std::exp(static_cast<double>(x)));
}
float Pow32(float x, float y) {
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}

double CurrentGold() {
    auto* currencies = CurrencyController::Instance();
    return currencies ? currencies->currentGold : 0.0;
}

}  // namespace

std::string UpgradeController::UpgradeKey(const std::string& shopId, int number) {
    return shopId + "Upgrade" + std::to_string(number);
}

void UpgradeController::Awake() {
    RegisterInstance(this);
}

void UpgradeController::Start() {
    MarkBatchButtons();
    StartRoutine(RefreshScreen());
}

Routine UpgradeController::RefreshScreen() {
    for (;;) {
        if (upgradeScreen && upgradeScreen->IsOpen()) SetupScreen();
        co_await WaitSeconds(1.0);
    }
}

void UpgradeController::Setup(std::int32_t costStart, float expMult) {
    costStartIndex = costStart;
    expMultiplier = expMult;
    LoadUpgrades();
}

// ---- Prices ----

double UpgradeController::GetPowMult(int level) const {
    if (expMultiplier > 1.0f) return Pow32(expMultiplier, static_cast<float>(level));
    return 1.0;
}

double UpgradeController::GetForgeCost(int level) const {
    const float e = Exp32(static_cast<float>(level + costStartIndex + 2));
    const float half = Round32(Pow32(static_cast<float>(level + 2), 1.05f) * 0.5f);
    return GetPowMult(level) * e * half * 1750.0;
}

double UpgradeController::GetSpeedCost(int level) const {
    const float exponent =
        Round32(Round32(static_cast<float>(level) + 0.5f) + static_cast<float>(costStartIndex));
    return Exp32(exponent) * 10000.0 * GetPowMult(level);
}

double UpgradeController::GetGemCost(int level) const {
    const float exponent = Round32(static_cast<float>(level + costStartIndex) * 1.05f) + 1.25f;
    return Exp32(exponent) * 15000.0 * GetPowMult(level);
}

double UpgradeController::GetDoubleCost(int level) const {
    const float exponent = Round32(static_cast<float>(level + costStartIndex) * 1.1f) + 1.5f;
    return Exp32(exponent) * 20000.0 * GetPowMult(level);
}

double UpgradeController::GetLevelBoostCost(int level) const {
    const float exponent = Round32(static_cast<float>(level + costStartIndex) * 1.25f) + 1.5f;
    return Exp32(exponent) * 25000.0 * GetPowMult(level);
}

double UpgradeController::GetCost(Kind kind, int level) const {
    switch (kind) {
        case Kind::Forge:
            return GetForgeCost(level);
        case Kind::Speed:
            return GetSpeedCost(level);
        case Kind::Gem:
            return GetGemCost(level);
        case Kind::Double:
            return GetDoubleCost(level);
        case Kind::LevelBoost:
            return GetLevelBoostCost(level);
    }
    return 0.0;
}

double UpgradeController::GetCheapestUpgrade() const {
    double cheapest = GetCost(Kind::Forge, CurrentLevel(Kind::Forge));
    for (Kind kind : {Kind::Speed, Kind::Gem, Kind::Double, Kind::LevelBoost})
        cheapest = std::min(cheapest, GetCost(kind, CurrentLevel(kind)));
    return cheapest;
}

// ---- Levels ----

int UpgradeController::CurrentLevel(Kind kind) const {
    switch (kind) {
        case Kind::Forge: {
            auto* board = MergeManager::Instance();
            return board ? board->CurrentStartIndex() : 0;
        }
        case Kind::Speed:
            return currentSpeedLevel;
        case Kind::Gem:
            return currentGemLevel;
        case Kind::Double:
            return currentDoubleLevel;
        case Kind::LevelBoost:
            return currentLevelBoost;
    }
    return 0;
}

int UpgradeController::MaxLevel(Kind kind) const {
    switch (kind) {
        case Kind::Forge: {
            auto* board = MergeManager::Instance();
            return board ? board->GetMaxIndex() : 0;
        }
        case Kind::Speed:
            return kSpeedMaxLevel;
        default:
            return kChanceMaxLevel;
    }
}

// Hands one of levels 1 to 4 to the board's spawn figures.
void UpgradeController::ApplyLevel(Kind kind) {
    auto* board = MergeManager::Instance();
    if (!board) return;
    switch (kind) {
        case Kind::Forge:
            break;
        case Kind::Speed:
            board->SetupSpeed(currentSpeedLevel);
            break;
        case Kind::Gem:
            board->SetupGemChance(currentGemLevel);
            break;
        case Kind::Double:
            board->SetupDoubleChance(currentDoubleLevel);
            break;
        case Kind::LevelBoost:
            board->SetupLevelBoostChance(currentLevelBoost);
            break;
    }
}

void UpgradeController::Buy(Kind kind) {
    const double price = GetCost(kind, CurrentLevel(kind));
    auto* currencies = CurrencyController::Instance();
    if (currencies && currencies->currentGold >= price) {
        AudioManager::Play("Click", 1.0f);
        // At the top forge level nothing is raised, so nothing is paid.
        if (RaiseOneLevel(kind)) SaveUpgrades();
    }
    SetupScreen();
}

// ---- Storage ----

void UpgradeController::SaveUpgrades() {
    auto* board = MergeManager::Instance();
    if (!board) return;
    const std::string id = board->SelectedShop();
    SaveManager::SetInt(UpgradeKey(id, 0), board->CurrentStartIndex());
    SaveManager::SetInt(UpgradeKey(id, 1), currentSpeedLevel);
    SaveManager::SetInt(UpgradeKey(id, 2), currentGemLevel);
    SaveManager::SetInt(UpgradeKey(id, 3), currentDoubleLevel);
    SaveManager::SetInt(UpgradeKey(id, 4), currentLevelBoost);
}

void UpgradeController::LoadUpgrades() {
    auto* board = MergeManager::Instance();
    if (!board) return;
    const std::string id = board->SelectedShop();
    const SaveManager::IntRange forgeLevels{0, std::max(0, board->GetMaxIndex())};
    // The first smithy's levels may still sit under the keys of an older version.
    const bool first = id == kWeaponSmith;
    auto level = [&](int number, SaveManager::IntRange range) {
        const std::string key = UpgradeKey(id, number);
        return first && number < 3
                   ? SaveManager::GetIntWithin(key, "upgrade" + std::to_string(number), 0, range)
                   : SaveManager::GetIntWithin(key, 0, range);
    };
    const int forge = level(0, forgeLevels);
    // A stored 0 leaves a fresh first board as it is, but never keeps the forge level of the
    // smithy just left: that would be a free forge upgrade here.
    if (!first || forge > 0 || board->CurrentStartIndex() != 0) board->LoadForgeLevel(forge);
    currentSpeedLevel = level(1, {0, kSpeedMaxLevel});
    ApplyLevel(Kind::Speed);
    currentGemLevel = level(2, {0, kChanceMaxLevel});
    ApplyLevel(Kind::Gem);
    currentDoubleLevel = level(3, {0, kChanceMaxLevel});
    ApplyLevel(Kind::Double);
    currentLevelBoost = level(4, {0, kChanceMaxLevel});
    ApplyLevel(Kind::LevelBoost);
}

void UpgradeController::ResetUpgrades() {
    auto* board = MergeManager::Instance();
    if (board) board->LoadForgeLevel(0);
    currentSpeedLevel = currentGemLevel = currentDoubleLevel = currentLevelBoost = 0;
    for (Kind kind : {Kind::Speed, Kind::Gem, Kind::Double, Kind::LevelBoost}) ApplyLevel(kind);
    if (board) {
        for (const Smithy& smithy : board->GetSmithies())
            for (int number = 0; number < 5; ++number)
                SaveManager::SetInt(UpgradeKey(smithy.id, number), 0);
    }
    SaveManager::Save();
}

// ---- Screen ----

UpgradeSlot& UpgradeController::SlotOf(Kind kind) {
    switch (kind) {
        case Kind::Forge:
            return forgeUpgradeSlot;
        case Kind::Speed:
            return speedUpgradeSlot;
        case Kind::Gem:
            return gemUpgradeSlot;
        case Kind::Double:
            return doubleUpgradeSlot;
        case Kind::LevelBoost:
            break;
    }
    return boostUpgradeSlot;
}

void UpgradeController::SetupScreen() {
    const double gold = CurrentGold();
    if (auto* board = MergeManager::Instance()) {
        board->ResetDisplayObject();
        if (spawnLevelDisp)
            spawnLevelDisp->sprite = board->GetTextureAt(board->CurrentStartIndex());
    }
    for (Kind kind : {Kind::Forge, Kind::Speed, Kind::Gem, Kind::Double, Kind::LevelBoost}) {
        const int level = CurrentLevel(kind);
        if (batchSize_ == 1)
            SlotOf(kind).Setup(level, GetCost(kind, level), gold, MaxLevel(kind));
        else
            SlotOf(kind).SetupBatch(level, PlanBatch(kind, batchSize_, gold), MaxLevel(kind));
    }
}

void UpgradeController::MarkChoice(Button* button, bool chosen) {
    if (!button) return;
    button->selected = chosen;
    if (auto* look = button->GetComponent<Image>())
        look->color = chosen ? Color::White() : Color::FromHex(0x8E6238);
}

// The tab showing is the lit one; the other stays a plain button to press.
void UpgradeController::MarkTab(bool standard) {
    MarkChoice(standardButton, standard);
    MarkChoice(epicButton, !standard);
}

void UpgradeController::SelectStandard() {
    AudioManager::Play("Click", 1.0f);
    if (standardPanel) standardPanel->SetActive(true);
    if (epicPanel) epicPanel->SetActive(false);
    if (standardButton) standardButton->interactable = false;
    if (epicButton) epicButton->interactable = true;
    MarkTab(true);
    if (gemsDisplay) gemsDisplay->SetActive(false);
}

void UpgradeController::SelectEpic() {
    AudioManager::Play("Click", 1.0f);
    if (standardPanel) standardPanel->SetActive(false);
    if (epicPanel) epicPanel->SetActive(true);
    if (standardButton) standardButton->interactable = true;
    if (epicButton) epicButton->interactable = false;
    MarkTab(false);
    if (gemsDisplay) gemsDisplay->SetActive(true);
}

}  // namespace yr
