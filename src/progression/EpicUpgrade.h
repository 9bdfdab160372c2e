#pragma once
#include <string>

#include "foundation/Currency.h"
#include "platform/ActionRegistry.h"

namespace yr {

// One epic upgrade sold for gems: its tile, its pop-up text and what buying it does. What a
// purchase does is the bound action alone; a lasting effect is stored by that action.
struct EpicUpgrade {
    std::string id;
    std::string title;  // the tile's caption
    std::string icon;   // the tile's picture
    double gemCost = 0.0;
    std::string description;
    bool formatDescription = false;
    std::string format;
    bool displayCurrency = false;
    std::string amount;
    Currency currencyType = Currency::Gold;
    ActionList onPurchase;
};

}  // namespace yr
