/*
 * Fills the rows' labels from their functions, on opening and then once a second until the screen
 * closes.
 */
#include "telemetry/StatisticsScreen.h"

#include <fmt/format.h>
#include <cmath>

#include "platform/Label.h"
#include "platform/lang/Translator.h"

namespace yr {

void StatisticsScreen::Open() {
    // Must be read before UIScreen::Open. Opening a screen that is already open then refreshes it
    // without starting a second routine.
    const bool wasOpen = IsOpen();
    Refresh();
    UIScreen::Open();
    if (!wasOpen) StartRoutine(RefreshWhileOpen());
}

Routine StatisticsScreen::RefreshWhileOpen() {
    while (IsOpen()) {
        co_await WaitSeconds(1.0);
        // The screen may have closed during the wait.
        if (IsOpen()) Refresh();
    }
}

void StatisticsScreen::Refresh() {
    for (Row& row : rows) {
        if (row.runText) row.runText->SetText(row.thisRun ? row.thisRun() : texts.none);
        if (row.allText) row.allText->SetText(row.allTime ? row.allTime() : texts.none);
    }
}

std::string StatisticsScreen::FormatTime(double seconds, const StatisticsTexts& texts) {
    // NaN, infinite and negative times count as 0, and the cap of 1e15 keeps the cast within range
    // of long long.
    const long long whole =
        std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(std::min(seconds, 1e15)) : 0;
    const long long days = whole / 86400, hours = whole / 3600 % 24;
    const long long minutes = whole / 60 % 60, secs = whole % 60;
    // 93784 seconds give 1 day and 2 hours, with the minutes dropped; 7500 give "2h 05m".
    if (days > 0) return Tr(texts.days, days, hours);
    if (whole >= 3600) return Tr(texts.hours, hours, fmt::format("{:02}", minutes));
    return Tr(texts.minutes, minutes, fmt::format("{:02}", secs));
}

}  // namespace yr
