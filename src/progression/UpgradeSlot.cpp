/*
 * Turns one upgrade's numbers into the texts, colour and button state of its row. Setup and
 * SetupBatch each settle the price text, whether a press can buy and how many levels it adds, then
 * hand these to Draw, which alone touches the widgets. The effect text goes through NowAndNext
 * below the maximum level and FillFormat at it, with ApplyPattern shaping a number whose
 * placeholder carries a pattern. Nothing is remembered between redraws.
 */
#include "progression/UpgradeSlot.h"

#include <fmt/format.h>

#include "foundation/CurrencyController.h"
#include "foundation/NumberFormat.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Outline.h"
#include "platform/lang/Translator.h"

namespace yr {

namespace {

std::string FormatAmount(double value, const CurrencyController* currency) {
    return currency ? currency->FormatToString(value) : CurrencyController::CurrencyToString(value);
}

// A custom numeric pattern of the form "0", "0.0", "0.##": '0' digits always shown, '#' digits
// only when not zero.
std::string ApplyPattern(const std::string& pattern, double value) {
    size_t dot = pattern.find('.');
    // A pattern that does not start with '0' falls back to the general number style instead of
    // failing.
    if (pattern.empty() || pattern[0] != '0') return NumberFormat::General(value);
    if (dot == std::string::npos) return NumberFormat::WholeNumber(value);
    std::string decimals = pattern.substr(dot + 1);
    int required = 0;
    for (char c : decimals) {
        if (c == '0')
            ++required;
        else if (c != '#')
            return NumberFormat::General(value);
    }
    // Rounds to the longest allowed length, then trims: with "0.##", 5 becomes "5.00", keep is 2,
    // the zeros go and then the bare point, leaving "5"; 4.9 stops at "4.9".
    std::string text = fmt::format("{:.{}f}", value, static_cast<int>(decimals.size()));
    size_t point = text.find('.');
    size_t keep = point + 1 + required;
    while (text.size() > keep && text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string UpgradeSlot::FillFormat(const std::string& format, double value) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 2, "{0") == 0) {
            size_t close = format.find('}', i);
            if (close != std::string::npos) {
                std::string spec = format.substr(i + 2, close - i - 2);
                // For "{0:0.##}" the spec is ":0.##" and its colon is dropped; for "{0}" it is
                // empty.
                out += Translator::Numeral(
                    spec.empty() ? NumberFormat::General(value)
                                 : ApplyPattern(spec.substr(spec[0] == ':' ? 1 : 0), value));
                i = close;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

// "5.0 → 4.9s per spawn": the next level's value beside the current one, in the same pattern.
std::string UpgradeSlot::NowAndNext(const std::string& format, double now, double next) {
    const size_t open = format.find("{0");
    const size_t close = open == std::string::npos ? open : format.find('}', open);
    // Without a complete placeholder there is nothing to show twice.
    if (close == std::string::npos) return FillFormat(format, now);
    const std::string value = format.substr(open, close - open + 1);
    // Only the placeholder is repeated, so the words around it, such as a unit, appear once.
    return format.substr(0, open) + FillFormat(value, now) + " \u2192 " + FillFormat(value, next) +
           format.substr(close + 1);
}

void UpgradeSlot::Setup(int currentLevel, double cost, double currentMoney, int maxLevel,
                        const CurrencyController* currency) {
    const bool belowMax = currentLevel < maxLevel;
    // At the maximum the cost is ignored: the row reads MAX and stays unbuyable however much money
    // there is.
    Draw(currentLevel, belowMax ? FormatAmount(cost, currency) : Tr("MAX"),
         currentMoney >= cost && belowMax, belowMax ? 1 : 0, maxLevel);
}

void UpgradeSlot::SetupBatch(int currentLevel, const UpgradeBatch& batch, int maxLevel,
                             const CurrencyController* currency) {
    const bool belowMax = currentLevel < maxLevel && batch.levels > 0;
    const std::string price =
        belowMax ? Tr(batchFormat, batch.levels, FormatAmount(batch.price, currency)) : Tr("MAX");
    Draw(currentLevel, price, batch.affordable && belowMax, batch.levels, maxLevel);
}

void UpgradeSlot::Draw(int currentLevel, const std::string& price, bool affordable, int levels,
                       int maxLevel) {
    if (costText) {
        costText->SetText(price);
        costText->color = affordable ? kAffordable : kUnaffordable;
    }
    if (button) button->interactable = affordable;
    // Not the colour alone: a ring says the press will buy.
    if (affordableMark) affordableMark->visible = affordable;
    if (descriptionText) {
        // With a base of 5, a multiplier of -0.1 and level 0, one more level gives 5 now and 4.9
        // next.
        const double now = baseValue + currentLevel * multiplier;
        const std::string format = Tr(descriptionFormat);
        descriptionText->SetText(Translator::Shown(
            currentLevel < maxLevel ? NowAndNext(format, now, now + levels * multiplier)
                                    : FillFormat(format, now)));
    }
    // Levels count from 0 here and from 1 on the row.
    if (currentLevelText) currentLevelText->SetText(std::to_string(currentLevel + 1));
}

}  // namespace yr
