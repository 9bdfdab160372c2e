#pragma once
#include <string>

#include "platform/Color.h"
#include "progression/UpgradeBatch.h"

namespace yr {

class Button;
class CurrencyController;
class Label;
class Outline;

// One row of the upgrade screen: the price (or "MAX"), the level the player sees, the effect
// and the buy button, ringed while it can be bought. A plain record; the upgrade controller
// fills it in every redraw.
struct UpgradeSlot {
    Label* costText = nullptr;
    Label* currentLevelText = nullptr;
    Label* descriptionText = nullptr;  // may be absent
    Button* button = nullptr;
    std::string descriptionFormat;  // one placeholder, "{0}" or "{0:0.##}", for the effect value
    double baseValue = 0.0;         // effect value at level 0
    double multiplier = 0.0;        // effect value added per level
    Outline* affordableMark = nullptr;  // the ring round a button that can be bought; may be absent
    // A batch's price: {0} the levels, {1} their price.
    std::string batchFormat = "\u00D7{0} {1}";

    static constexpr Color kAffordable{1.0f, 0.951829f, 0.787736f, 1.0f};  // pale cream
    static constexpr Color kUnaffordable{1.0f, 0.0f, 0.0f, 1.0f};

    // Draws the row for a level, its price and the gold the player has; the price in the
    // currencies' style when they are given, else in letters.
    void Setup(int currentLevel, double cost, double currentMoney, int maxLevel,
               const CurrencyController* currency = nullptr);
    // Draws the row for what a press buys under the x10 or Max selector: the batch's levels
    // and price, and the effect after them.
    void SetupBatch(int currentLevel, const UpgradeBatch& batch, int maxLevel,
                    const CurrencyController* currency = nullptr);

    // The description format with its placeholder filled by the value.
    static std::string FillFormat(const std::string& format, double value);
    // The format showing the value now and at the next level.
    static std::string NowAndNext(const std::string& format, double now, double next);

  private:
    void Draw(int currentLevel, const std::string& price, bool affordable, int levels,
              int maxLevel);
};

}  // namespace yr
