/*
 * Keeps the balances in memory and lets the store's copy follow them. AddCurrency changes an
 * amount and marks the record as changed; Update or the store's hand-over call then turns the
 * fields into text and passes it on if it differs from the last text given. Loading runs the other
 * way, from text through a CurrencyRecord into the fields and counters. While unwatched is set,
 * gold gains leave the counter and statistic behind until CatchUp.
 */
#include "foundation/CurrencyController.h"

#include "foundation/StatTracker.h"
#include "foundation/Store.h"
#include "platform/Label.h"
#include "platform/Time.h"
#include "platform/lang/Translator.h"

namespace yr {

namespace {

const std::string kRecordKey(CurrencyMath::kRecordKey);

}  // namespace

void CurrencyController::Awake() {
    RegisterInstance(this);
    store_.JoinHandOver(this, StoreHandOver::Turn::First);
    LoadCurrentCurrency();
}

void CurrencyController::OnDestroy() {
    // Pairs with the join in Awake, so that the store does not call a destroyed component.
    store_.LeaveHandOver(this);
}

void CurrencyController::HandOverToStore() {
    CatchUp();
    // Called whatever changedSinceHandOver_ says, so amounts set without the flag, as in
    // ResetCurrency, still reach the store.
    HandOverRecord();
}

void CurrencyController::Update() {
    if (goldBehind_) {
        // Returning here holds back the record too, so a gem change made while gold is behind
        // waits for the same game second.
        if (Time::GameTime() - caughtUpAt_ < 1.0) return;
        CatchUp();
    }
    if (changedSinceHandOver_) HandOverRecord();
}

void CurrencyController::CatchUp() {
    // Stamped even when nothing is behind: after a hand-over at 10.0, a payment at 10.2 is caught
    // up from 11.0 on.
    caughtUpAt_ = Time::GameTime();
    if (!goldBehind_) return;
    goldBehind_ = false;
    stats_.SetStat("gold", totalGoldEver);
    ShowGold();
}

void CurrencyController::OnApplicationPause(bool paused) {
    if (paused) SaveCurrentCurrency();
}

void CurrencyController::AddCurrency(Currency currency, double amount) {
    switch (currency) {
        case Currency::Gems:
            // Gold and gems never go below 0: a spend beyond the balance takes what is there.
            amount = CurrencyMath::ApplyChange(currentGems, amount);
            // The amount is now the change really made: with 30 gems, a spend of 50 becomes -30
            // and gemsSpent grows by 30.
            if (amount > 0)
                stats_.IncrementStat("gemsEarned", amount);
            else
                stats_.IncrementStat("gemsSpent", -amount);
            ShowGems();
            break;
        case Currency::Gold:
            amount = CurrencyMath::ApplyChange(currentGold, amount);
            if (amount > 0) {
                // Only gains reach the totals, so spending gold does not lower the prestige reward
                // worked out from totalGold.
                CurrencyMath::ApplyChange(totalGold, amount);
                CurrencyMath::ApplyChange(totalGoldEver, amount);
                if (unwatched) {
                    goldBehind_ = true;
                    // Leaves the switch rather than the method, so the record is still marked as
                    // changed below.
                    break;
                }
                stats_.SetStat("gold", totalGoldEver);
            } else {
                stats_.IncrementStat("goldSpent", -amount);
            }
            ShowGold();
            break;
        default:
            return;  // soul gems change only through a prestige reset
    }
    changedSinceHandOver_ = true;
}

void CurrencyController::AddGoldWithEffect(double amount) {
    AddCurrency(Currency::Gold, amount);
    if (onAddGoldSpecial) onAddGoldSpecial();
}

void CurrencyController::AddGemsEffect(double amount) {
    AddCurrency(Currency::Gems, amount);
    if (onAddGemsSpecial) onAddGemsSpecial();
}

double CurrencyController::GetSoulGemsToAdd(double fromGold) const {
    return CurrencyMath::GetSoulGemsToAdd(fromGold);
}

bool CurrencyController::ShowResetButton() const {
    return CurrencyMath::ShowResetButton(timesReset, totalGold);
}

void CurrencyController::ResetCurrency() {
    // The reset is worked out on a copy and only the fields it concerns are taken back;
    // currentGems and totalGoldEver stay as they are.
    CurrencyRecord record = Record();
    CurrencyMath::ApplyPrestigeReset(record);
    currentGold = record.currentGold;
    totalGold = record.totalGold;
    soulGems = record.soulGems;
    soulMultiplier = CurrencyMath::SoulMultiplier(soulGems);
    timesReset = record.timesReset;
    ShowGold();
    SaveCurrentCurrency();
}

void CurrencyController::SaveCurrentCurrency() {
    // An unchanged record is not written again: one of the wrong kind stays as stored.
    HandOverToStore();
    store_.Save();
}

void CurrencyController::LoadCurrentCurrency() {
    if (!store_.HasKey(kRecordKey)) {
        // Runs before any amount is applied; the load below then replaces every balance with the
        // record it reads.
        if (onNewGame) onNewGame();
    }
    LoadFromData(store_.GetString(kRecordKey, std::string(CurrencyMath::kDefaultRecord)));
    // What was just read is what the store holds: nothing to hand over yet.
    changedSinceHandOver_ = false;
    // Remembers the text rebuilt from the fields, the form HandOverRecord compares with. Without a
    // stored record it stays empty, so the first hand-over writes the new game's amounts.
    handedOver_ = store_.HasKey(kRecordKey) ? GetSaveData() : std::string();
}

std::string CurrencyController::GetSaveData() const {
    return Record().ToString();
}

void CurrencyController::LoadFromData(const std::string& text) {
    Apply(CurrencyRecord::Parse(text, timesReset));
}

std::string CurrencyController::FormatToString(double value) const {
    bool scientific = scientificOption && scientificOption();
    return Translator::Numeral(NumberFormat::Display(value, scientific));
}

void CurrencyController::OnTrackedEvent(AnalyticsEvent event, AnalyticsParameters& parameters) {
    parameters["CurGold"] = currentGold;
    parameters["CurGems"] = currentGems;
    if (event == AnalyticsEvent::Reset) {
        parameters["SoulGems"] = soulGems;
        parameters["TimesReset"] = timesReset;
    }
}

CurrencyRecord CurrencyController::Record() const {
    CurrencyRecord record;
    record.currentGold = currentGold;
    record.currentGems = currentGems;
    record.totalGold = totalGold;
    record.totalGoldEver = totalGoldEver;
    record.soulGems = soulGems;
    record.timesReset = timesReset;
    return record;
}

void CurrencyController::Apply(const CurrencyRecord& record) {
    currentGold = record.currentGold;
    ShowGold();
    currentGems = record.currentGems;
    ShowGems();
    totalGold = record.totalGold;
    totalGoldEver = record.totalGoldEver;
    soulGems = record.soulGems;
    // The multiplier is not part of the record, so it must be worked out again wherever soulGems
    // is set.
    soulMultiplier = CurrencyMath::SoulMultiplier(soulGems);
    timesReset = record.timesReset;
    changedSinceHandOver_ = true;
}

void CurrencyController::ShowGold() {
    if (goldText) goldText->SetText(FormatToString(currentGold));
}

void CurrencyController::ShowGems() {
    if (gemsText) gemsText->SetText(FormatToString(currentGems));
}

void CurrencyController::HandOverRecord() {
    changedSinceHandOver_ = false;
    std::string record = GetSaveData();
    // Changes that cancel out, such as 5 gems gained and spent before the hand-over, end here
    // without a write.
    if (record == handedOver_) return;
    store_.SetString(kRecordKey, record);
    handedOver_ = std::move(record);
}

}  // namespace yr
