/*
 * Holds the levels of five upgrades for the selected shop, prices the next level of each and moves
 * them between the store, the board and the screen rows. Setup takes the shop's price figures and
 * then loads its levels; the forge level lives on the board, the other four in fields here that
 * ApplyLevel hands to the board. A single purchase checks the gold, raises and pays through
 * RaiseOneLevel, saves and redraws. The chosen batch size decides whether a row shows one price or
 * a planned batch.
 */
#include "progression/UpgradeController.h"

#include <algorithm>
#include <cmath>

#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/StatTracker.h"
#include "foundation/Store.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "progression/ProgressionKeys.h"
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
// The power is worked out in double and rounded once to 32 bits, so the result does not hang on a
// platform's own single-precision routine.
float Exp32(float x) {
    return static_cast<float>(std::exp(static_cast<double>(x)));
}
float Pow32(float x, float y) {
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}

}  // namespace

// The numbers match the values of Kind: 0 forge, 1 speed, 2 gem, 3 double, 4 level boost. Saved
// levels are found by this key, so renumbering would load one upgrade's level into another.
std::string UpgradeController::UpgradeKey(const std::string& shopId, int number) {
    return shopId + progression_keys::kUpgrade + std::to_string(number);
}

void UpgradeController::Awake() {
    RegisterInstance(this);
}

// Marking the buttons here lights the default x1 before the selector is first pressed.
void UpgradeController::Start() {
    MarkBatchButtons();
    StartRoutine(RefreshScreen());
}

// Runs for as long as the component's routines do. The redraw each second lets the rows follow
// gold that changes without a press on this screen; while the screen is closed a turn costs only
// the check.
Routine UpgradeController::RefreshScreen() {
    for (;;) {
        if (upgradeScreen && upgradeScreen->IsOpen()) SetupScreen();
        co_await WaitSeconds(1.0);
    }
}

// Both figures are replaced before the levels load, so a price asked for from then on belongs to
// the new shop.
void UpgradeController::Setup(std::int32_t costStart, float expMult) {
    costStartIndex = costStart;
    expMultiplier = expMult;
    LoadUpgrades();
}

// ---- Prices ----

double UpgradeController::GetPowMult(int level) const {
    // A multiplier of 1 or less counts as a flat 1, so it can never make higher levels cheaper.
    // With 1.5, level 2 gives a factor of 2.25.
    if (expMultiplier > 1.0f) return Pow32(expMultiplier, static_cast<float>(level));
    return 1.0;
}

double UpgradeController::GetForgeCost(int level) const {
    // At level 0 with a start index of 0 and no multiplier: e^2 is about 7.389, half of 2^1.05 is
    // about 1.035, and times 1750 the price is about 13,387. The product is in double, as
    // GetPowMult returns one; only the factors are rounded to 32 bits.
    const float e = Exp32(static_cast<float>(level + costStartIndex + 2));
    const float half = Round32(Pow32(static_cast<float>(level + 2), 1.05f) * 0.5f);
    return GetPowMult(level) * e * half * 1750.0;
}

double UpgradeController::GetSpeedCost(int level) const {
    // Each level multiplies the price by about e, before the multiplier. Level 0 with start index
    // 0 costs e^0.5 * 10000, about 16,487.
    const float exponent =
        Round32(Round32(static_cast<float>(level) + 0.5f) + static_cast<float>(costStartIndex));
    return Exp32(exponent) * 10000.0 * GetPowMult(level);
}

double UpgradeController::GetGemCost(int level) const {
    // The factor 1.05 scales level and start index together, so each level costs about 2.86 times
    // the last before the multiplier. The first price at start index 0 is about 52,355.
    const float exponent = Round32(static_cast<float>(level + costStartIndex) * 1.05f) + 1.25f;
    return Exp32(exponent) * 15000.0 * GetPowMult(level);
}

double UpgradeController::GetDoubleCost(int level) const {
    // Steeper than the gem price: about 3 times per level, from about 89,634 at level 0 and start
    // index 0.
    const float exponent = Round32(static_cast<float>(level + costStartIndex) * 1.1f) + 1.5f;
    return Exp32(exponent) * 20000.0 * GetPowMult(level);
}

double UpgradeController::GetLevelBoostCost(int level) const {
    // The steepest of the exponents, about 3.49 times per level, from about 112,042 at level 0 and
    // start index 0.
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
        case Kind::Forge:
            return board_.CurrentStartIndex();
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

// The forge's ceiling is asked of the board on each call, while the other kinds have fixed ones;
// gem, double and level boost share the default.
int UpgradeController::MaxLevel(Kind kind) const {
    switch (kind) {
        case Kind::Forge:
            return board_.GetMaxIndex();
        case Kind::Speed:
            return kSpeedMaxLevel;
        default:
            return kChanceMaxLevel;
    }
}

// Hands one of levels 1 to 4 to the board's spawn figures.
void UpgradeController::ApplyLevel(Kind kind) {
    switch (kind) {
        case Kind::Forge:
            // The board already holds the forge level itself, set by IncreaseForgeLevel or
            // LoadForgeLevel, so there is no figure to pass on.
            break;
        case Kind::Speed:
            board_.SetupSpeed(currentSpeedLevel);
            break;
        case Kind::Gem:
            board_.SetupGemChance(currentGemLevel);
            break;
        case Kind::Double:
            board_.SetupDoubleChance(currentDoubleLevel);
            break;
        case Kind::LevelBoost:
            board_.SetupLevelBoostChance(currentLevelBoost);
            break;
    }
}

void UpgradeController::Buy(Kind kind) {
    const double price = GetCost(kind, CurrentLevel(kind));
    if (currency_.currentGold >= price) {
        AudioManager::Play("Click", 1.0f);
        // At the top forge level nothing is raised, so nothing is paid.
        if (RaiseOneLevel(kind)) SaveUpgrades();
    }
    // Runs after a refused press too, so the rows show the gold as it stands now.
    SetupScreen();
}

// ---- Storage ----

void UpgradeController::SaveUpgrades() {
    // The levels go under the shop selected at this moment, so a save has to come before the
    // selection changes, or one shop's levels land under another's keys.
    const std::string id = board_.SelectedShop();
    store_.SetInt(UpgradeKey(id, 0), board_.CurrentStartIndex());
    store_.SetInt(UpgradeKey(id, 1), currentSpeedLevel);
    store_.SetInt(UpgradeKey(id, 2), currentGemLevel);
    store_.SetInt(UpgradeKey(id, 3), currentDoubleLevel);
    store_.SetInt(UpgradeKey(id, 4), currentLevelBoost);
}

void UpgradeController::LoadUpgrades() {
    const std::string id = board_.SelectedShop();
    // The inner max keeps the range from turning upside down: a top index of -1 gives 0 to 0.
    const Store::IntRange forgeLevels{0, std::max(0, board_.GetMaxIndex())};
    // The first smithy's levels may still sit under the keys of an older version.
    const bool first = id == MergeManager::kFirstShopId;
    // Only numbers 0 to 2 have an older key, so the test on number also keeps the index into
    // kOlderKeys within those.
    auto level = [&](int number, Store::IntRange range) {
        const std::string key = UpgradeKey(id, number);
        return first && number < 3
                   ? store_.GetIntWithin(key, progression_keys::kOlderKeys[number], 0, range)
                   : store_.GetIntWithin(key, 0, range);
    };
    const int forge = level(0, forgeLevels);
    // A stored 0 leaves a fresh first board as it is, but never keeps the forge level of the
    // smithy just left: that would be a free forge upgrade here.
    if (!first || forge > 0 || board_.CurrentStartIndex() != 0) board_.LoadForgeLevel(forge);
    // Each field is set before its ApplyLevel, which reads it; the other way round the board would
    // get the level of the shop just left.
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
    board_.LoadForgeLevel(0);
    currentSpeedLevel = currentGemLevel = currentDoubleLevel = currentLevelBoost = 0;
    for (Kind kind : {Kind::Speed, Kind::Gem, Kind::Double, Kind::LevelBoost}) ApplyLevel(kind);
    // The fields hold only the selected shop's levels, so the stored ones of every shop are zeroed
    // as well; otherwise the next Setup would load the old levels back. The 5 has to match the
    // numbers SaveUpgrades writes.
    for (const Smithy& smithy : board_.GetSmithies())
        for (int number = 0; number < 5; ++number) store_.SetInt(UpgradeKey(smithy.id, number), 0);
    store_.Save();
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
            // Leaves the switch for the return below, which gives every path a slot to refer to.
            break;
    }
    return boostUpgradeSlot;
}

void UpgradeController::SetupScreen() {
    // Read once, so that all five rows are judged against the same amount.
    const double gold = currency_.currentGold;
    board_.ResetDisplayObject();
    if (spawnLevelDisp) spawnLevelDisp->sprite = board_.GetTextureAt(board_.CurrentStartIndex());
    for (Kind kind : {Kind::Forge, Kind::Speed, Kind::Gem, Kind::Double, Kind::LevelBoost}) {
        const int level = CurrentLevel(kind);
        if (batchSize_ == 1)
            SlotOf(kind).Setup(level, GetCost(kind, level), gold, MaxLevel(kind), &currency_);
        else
            SlotOf(kind).SetupBatch(level, PlanBatch(kind, batchSize_, gold), MaxLevel(kind),
                                    &currency_);
    }
}

// Sets only the look and the selected flag. Whether the button can be pressed is left to the
// callers, which set interactable themselves.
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

// The mirror of SelectEpic: whatever one of them switches, the other has to switch back, or it
// stays as the last tab left it.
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
