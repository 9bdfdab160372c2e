/*
 * Works out the board's earnings from the income held by its active slots, a cached sum for the
 * other smithies and several multipliers. The slots' rate is summed afresh on each call, while the
 * other smithies' sum stays as it is until it is loaded again or forgotten. Bought upgrades are
 * clamped, shown and then stored, and LoadMods brings them back; the boost and the bonus are not
 * stored here.
 */
#include "board/BoardIncome.h"

#include <algorithm>
#include <string>

#include "board/BoardKeys.h"
#include "board/BoardView.h"
#include "board/CenterToObject.h"
#include "board/IncomeCurve.h"
#include "board/Smithy.h"
#include "foundation/CurrencyController.h"
#include "foundation/Store.h"
#include "platform/Label.h"
#include "platform/Saturating.h"
#include "platform/lang/Translator.h"

namespace yr {

double BoardIncome::GetMoneyEarnedAtLevel(int level) const {
    return IncomeAtCurvePosition(level + incomeStart_);
}

double BoardIncome::GlobalIncomeMultiplier() const {
    return static_cast<double>(globalIncomeMultiplier_) * currency_.soulMultiplier;
}

// A boost of 3, a bought multiplier of 5, hearts at 1.5 and the bonus at 2 make 45.
double BoardIncome::IncomeMultiplier() const {
    return static_cast<double>(incomeMultiplier_) * GlobalIncomeMultiplier() *
           static_cast<double>(bonusMultiplier_);
}

double BoardIncome::GetGoldPerSecond() const {
    double total = 0.0;
    for (const CenterToObject* slot : view_.slots) {
        // A slot that is merging counts for nothing until it is active again.
        if (slot && slot->State() == TileState::Active) total += slot->Income();
    }
    return total;
}

// TotalMult is the slot's income factor plus its chance to double: 1.0 and 0.25 make 1.25, so an
// income of 100 counts as 125.
double BoardIncome::GetTotalGPS() const {
    double total = 0.0;
    for (const CenterToObject* slot : view_.slots) {
        if (slot && slot->State() == TileState::Active)
            total += slot->Income() * static_cast<double>(slot->TotalMult());
    }
    return total;
}

// No multiplier is applied here. With a limit of 4 hours the cap is 14,400 seconds, so a whole day
// away at 100 gold a second gives 14,400 × 100 / 10 = 144,000. Negative time counts as zero.
double BoardIncome::GetEarnings(double seconds) const {
    float cap = static_cast<float>(offlineMaxTime_) * 3600.0f;
    float counted = std::clamp(static_cast<float>(seconds), 0.0f, cap);
    return static_cast<double>(counted) * (GetGoldPerSecond() + goldFromOtherShops_) / 10.0;
}

void BoardIncome::AddHoursOfIncome(int hours) {
    currency_.AddGoldWithEffect(GlobalIncomeMultiplier() * hours *
                                (GetGoldPerSecond() + goldFromOtherShops_) * 60 * 60);
}

// From 1, buying 5 gives 5, and buying 5 more gives 10.
void BoardIncome::IncreaseGlobalMult(int by) {
    // The first purchase replaces the factor 1 rather than adding to it.
    const std::int32_t raised =
        globalIncomeMultiplier_ == 1 ? by : saturating::Add(globalIncomeMultiplier_, by);
    globalIncomeMultiplier_ = std::clamp(raised, kMinGlobalMult, kMaxGlobalMult);
    ShowGlobalMultiplier(" ");
    store_.SetInt(board_keys::kGlobalMult, globalIncomeMultiplier_);
}

// Unlike the multiplier, the first purchase adds to the starting value: 4 hours and 2 more make 6.
// The saturating sum cannot wrap round before the clamp.
void BoardIncome::IncreaseOfflineTime(int by) {
    offlineMaxTime_ =
        std::clamp(saturating::Add(offlineMaxTime_, by), kMinOfflineHours, kMaxOfflineHours);
    ShowOfflineTime();
    store_.SetInt(board_keys::kOfflineMax, offlineMaxTime_);
}

void BoardIncome::SetIncomeMultiplier(float value) {
    incomeMultiplier_ = std::max(value, 1.0f);
}

void BoardIncome::LoadMods() {
    // Under the floor is raised quietly, as always; over the top is a save's tampering.
    globalIncomeMultiplier_ = std::max(
        store_.GetIntWithin(board_keys::kGlobalMult, 1, {saturating::kMin, kMaxGlobalMult}),
        kMinGlobalMult);
    ShowGlobalMultiplier("  ");
    offlineMaxTime_ = std::max(
        store_.GetIntWithin(board_keys::kOfflineMax, 4, {saturating::kMin, kMaxOfflineHours}),
        kMinOfflineHours);
    ShowOfflineTime();
}

// Starts from zero so that loading again does not count a smithy twice.
void BoardIncome::LoadOtherShops(const std::vector<Smithy>& smithies, int current) {
    goldFromOtherShops_ = 0.0;
    for (int i = 0; i < static_cast<int>(smithies.size()); ++i)
        if (i != current)
            goldFromOtherShops_ += store_.GetAmount(smithies[i].id + board_keys::kGps);
}

double BoardIncome::OtherShopsPerSecond() const {
    return goldFromOtherShops_ * GlobalIncomeMultiplier();
}

// The total must be copied before it is cleared.
void BoardIncome::EndSecond() {
    lastConsolidatedIncome_ = consolidatedIncome_;
    consolidatedIncome_ = 0.0;
}

void BoardIncome::ShowGlobalMultiplier(const char* separator) const {
    if (view_.globalMod)
        view_.globalMod->SetText(Tr("Current Income Multiplier:{0}x{1}", separator,
                                    std::to_string(globalIncomeMultiplier_)));
}

void BoardIncome::ShowOfflineTime() const {
    if (view_.offlineTime)
        view_.offlineTime->SetText(Tr("Max Offline Earnings:  {0} hours", offlineMaxTime_));
}

}  // namespace yr
