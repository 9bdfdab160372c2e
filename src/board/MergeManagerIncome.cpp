// Board manager: the income curve, the multipliers, the board's gold per second, time away,
// bought hours, the permanent multipliers and the pop-off styles.
#include <algorithm>

#include "board/CenterToObject.h"
#include "board/IncomeCurve.h"
#include "board/MergeManager.h"
#include "board/Pulsar.h"
#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Saturating.h"
#include "platform/lang/Translator.h"

namespace yr {

double MergeManager::GetMoneyEarnedAtLevel(int level) const {
    return IncomeAtCurvePosition(level + incomeStart);
}

double MergeManager::GlobalIncomeMultiplier() const {
    CurrencyController* currency = CurrencyController::Instance();
    double soul = currency ? currency->soulMultiplier : 1.0;
    return static_cast<double>(globalIncomeMultiplier) * soul;
}

double MergeManager::IncomeMultiplier() const {
    return static_cast<double>(incomeMultiplier) * GlobalIncomeMultiplier() *
           static_cast<double>(bonusMultiplier);
}

double MergeManager::GetGoldPerSecond() const {
    double total = 0.0;
    for (const CenterToObject* slot : allSlots) {
        if (slot && slot->State() == TileState::Active) total += slot->income;
    }
    return total;
}

double MergeManager::GetTotalGPS() const {
    double total = 0.0;
    for (const CenterToObject* slot : allSlots) {
        if (slot && slot->State() == TileState::Active)
            total += slot->income * static_cast<double>(slot->TotalMult());
    }
    return total;
}

double MergeManager::GetEarnings(double seconds) const {
    float cap = static_cast<float>(offlineMaxTime) * 3600.0f;
    float counted = std::clamp(static_cast<float>(seconds), 0.0f, cap);
    return static_cast<double>(counted) * (GetGoldPerSecond() + goldFromOtherShops) / 10.0;
}

void MergeManager::AddHoursOfIncome(int hours) {
    CurrencyController* currency = CurrencyController::Instance();
    if (!currency) return;
    currency->AddGoldWithEffect(GlobalIncomeMultiplier() * hours *
                                (GetGoldPerSecond() + goldFromOtherShops) * 60 * 60);
}

void MergeManager::IncreaseGlobalMult(int by) {
    // The first purchase replaces the factor 1 rather than adding to it.
    const std::int32_t raised =
        globalIncomeMultiplier == 1 ? by : saturating::Add(globalIncomeMultiplier, by);
    globalIncomeMultiplier = std::clamp(raised, kMinGlobalMult, kMaxGlobalMult);
    ShowGlobalMultiplier(" ");
    SaveManager::SetInt("globalMult", globalIncomeMultiplier);
}

void MergeManager::IncreaseOfflineTime(int by) {
    offlineMaxTime =
        std::clamp(saturating::Add(offlineMaxTime, by), kMinOfflineHours, kMaxOfflineHours);
    ShowOfflineTime();
    SaveManager::SetInt("offlineMax", offlineMaxTime);
}

void MergeManager::SetIncomeMultiplier(float value) {
    incomeMultiplier = std::max(value, 1.0f);
}

void MergeManager::AddPopoff(CenterToObject* slot, double amount) {
    popoffs.emplace_back(slot, amount, slot ? slot->ItemIndex() : -1);
}

void MergeManager::SetIncomeStyle(PopoffStyle style) {
    popoffStyle = style;
    // The tick shows the label again as soon as a second has brought income.
    if (style != PopoffStyle::Off && incomeDisplay) incomeDisplay->GetNode()->SetActive(false);
    if (incomeStyleText) incomeStyleText->SetText(Tr(PopoffStyleName(style)));
}

void MergeManager::CycleIncomeStyle() {
    int next = (static_cast<int>(popoffStyle) + 1) % 3;
    SetIncomeStyle(PopoffStyleFromInt(next));
    SaveManager::SetInt("syncIncome", next);
}

}  // namespace yr
