#pragma once

namespace yr {

class Analytics;
class CurrencyController;
class StatTracker;
class Store;
class TrustedTimeMark;

// The services of the foundation the board is handed when it is built.
struct BoardServices {
    Store& store;
    CurrencyController& currency;
    StatTracker& stats;
    Analytics& analytics;
    const TrustedTimeMark& trustedMark;
};

}  // namespace yr
