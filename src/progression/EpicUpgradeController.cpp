/*
 * Runs the sale of epic upgrades from tap to payment. Select remembers the tapped id and fills the
 * pop-up from its record; Purchase looks that id up again, takes the gems and invokes the record's
 * action. Both go through the dictionary built in Awake, so neither finds anything before it has
 * run. Widget pointers are checked before use, so a partly built screen still works.
 */
#include "progression/EpicUpgradeController.h"

#include <charconv>
#include <cstdlib>

#include "board/MergeManager.h"
#include "foundation/Analytics.h"
#include "foundation/CurrencyController.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "platform/lang/Translator.h"
#include "shell/AudioManager.h"
#include "shell/UIScreen.h"

namespace yr {

namespace {

// Accepts the text only if all of it is an integer that fits: "4" passes, while "4 ", "4.5" and an
// empty string do not.
bool WholeInt(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// strtod stops at the first character it cannot use, so the end check turns away "12abc" while
// "1e3" is read as 1000.
bool WholeNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

}  // namespace

void EpicUpgradeController::Awake() {
    RegisterInstance(this);
    // The dictionary points into the vector, so the list must be filled before this runs and not
    // be resized afterwards. For a repeated id, emplace keeps the first record.
    for (const EpicUpgrade& upgrade : epicUpgrades) epicDictionary.emplace(upgrade.id, &upgrade);
}

std::string EpicUpgradeController::Format(double value) const {
    return currency_.FormatToString(value);
}

std::string EpicUpgradeController::ParseAmount(const std::string& text) const {
    if (text.find("hrs") != std::string::npos) {
        std::string rest = text;
        // Strips the unit from the end: "4hrs" leaves "4", which becomes 14400 seconds below. "4
        // hrs" leaves "4 ", which is not a whole integer, so the text comes back unchanged.
        while (!rest.empty() && (rest.back() == 'h' || rest.back() == 'r' || rest.back() == 's'))
            rest.pop_back();
        long long hours = 0;
        if (!WholeInt(rest, hours)) return text;
        // GetEarnings keeps to the offline cap and pays a tenth, which the 10 undoes.
        return Format(board_.GetEarnings(static_cast<double>(hours) * 3600.0) * 10.0 *
                      board_.GlobalIncomeMultiplier());
    }
    double number = 0.0;
    if (WholeNumber(text, number)) return Format(number);
    return text;
}

const EpicUpgrade* EpicUpgradeController::Find(const std::string& id) const {
    auto it = epicDictionary.find(id);
    return it == epicDictionary.end() ? nullptr : it->second;
}

void EpicUpgradeController::Select(const std::string& id) {
    const EpicUpgrade* upgrade = Find(id);
    if (!upgrade) return;
    selectedID = id;
    AudioManager::Play("Click", 1.0f);
    if (popupObject) popupObject->Open();
    if (popupDescription)
        popupDescription->SetText(upgrade->formatDescription
                                      ? Tr(upgrade->description, ParseAmount(upgrade->format))
                                      : Tr(upgrade->description));
    if (currencyObject) currencyObject->SetActive(upgrade->displayCurrency);
    if (upgrade->displayCurrency) {
        if (currencyText) currencyText->SetText(ParseAmount(upgrade->amount));
        if (currencyIcon)
            currencyIcon->sprite = upgrade->currencyType == Currency::Gems ? gemIcon : goldIcon;
    }
    if (costText) costText->SetText(Format(upgrade->gemCost));
    // A price equal to the balance can be paid. This is set only when the pop-up is filled, so
    // Purchase compares again with the gems held at that moment.
    if (purchaseButton) purchaseButton->interactable = upgrade->gemCost <= currency_.currentGems;
}

void EpicUpgradeController::Purchase() {
    const EpicUpgrade* upgrade = Find(selectedID);
    if (!upgrade || upgrade->gemCost > currency_.currentGems) return;
    // Sold only from its open pop-up: the buy button stays on screen while the pop-up closes.
    if (popupObject && !popupObject->IsOpen()) return;
    AudioManager::Play("Click", 1.0f);
    currency_.AddCurrency(Currency::Gems, -upgrade->gemCost);
    analytics_.TriggerEvent(AnalyticsEvent::Purchase,
                            {{"PurchaseID", upgrade->id}, {"GemCost", upgrade->gemCost}});
    // The gems are already gone when the action runs, so it sees the reduced balance.
    upgrade->onPurchase.Invoke();
    if (popupObject) popupObject->Close();
}

// Position 1 is the top of the list and 0 the bottom. With content 1000 high in a view of 400,
// 0.75625 scrolls to 0.24375 * 600 = 146.25. A list shorter than its view has no range and stays
// at 0.
void EpicUpgradeController::ScrollToNormalised(float position) {
    if (!content || !content->GetNode()) return;
    const float range = content->contentHeight - content->GetNode()->size.y;
    content->ScrollTo((1.0f - position) * (range > 0.0f ? range : 0.0f));
}

void EpicUpgradeController::OpenOnInstant() {
    ScrollToNormalised(1.0f);
}

void EpicUpgradeController::OpenOnBoxes() {
    ScrollToNormalised(boxPos);
}

}  // namespace yr
