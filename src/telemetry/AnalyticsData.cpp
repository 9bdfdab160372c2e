/*
 * Writes a day's counters as one line of ten texts parted by semicolons, and reads such a line
 * back. Reading splits the line and looks each value up by its position, so short or damaged text
 * still gives a filled record. The two directions agree by position alone: a change of order in
 * ToText needs the same change in FromText, and lines already saved would then be misread.
 */
#include "telemetry/AnalyticsData.h"
#include "foundation/DateText.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "board/MergeManager.h"
#include "platform/FloatChars.h"
#include "platform/Saturating.h"

namespace yr {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // std::getline gives no empty part after a closing separator, so it is added here: "a;"
    // becomes "a" and "", while an empty text gives no parts.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

double ToDouble(const std::vector<std::string>& parts, size_t i) {
    if (i >= parts.size()) return 0;
    // std::stod throws when no number can be read or it is out of range, and either case counts as
    // 0. It stops at the first character that does not fit, so "12x" reads as 12.
    try {
        return std::stod(parts[i]);
    } catch (const std::exception&) {
        return 0;
    }
}

std::int32_t ToInt(const std::vector<std::string>& parts, size_t i) {
    return saturating::ToInt32(ToDouble(parts, i));
}

// The shortest text that reads back as the same double.
std::string DoubleText(double value) {
    char buffer[64];
    auto end = ToChars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace

std::string AnalyticsData::ToText() const {
    return SaveDateTime(date) + ";" + DoubleText(goldEarned) + ";" + DoubleText(gemsEarned) + ";" +
           DoubleText(goldSpent) + ";" + DoubleText(gemsSpent) + ";" + std::to_string(merges) +
           ";" + std::to_string(upgrades) + ";" + std::to_string(boosts) + ";" +
           std::to_string(consecutiveDays) + ";" + std::to_string(adsWatched);
}

AnalyticsData AnalyticsData::FromText(const std::string& text, const DateTime& today) {
    std::vector<std::string> parts = Split(text, ';');
    AnalyticsData data;
    data.date = today;
    // The date counts only with exactly five colons in it; otherwise the record keeps today.
    if (!parts.empty() && Split(parts[0], ':').size() == 6)
        data.date = GetDateTime(parts[0], today);
    data.goldEarned = ToDouble(parts, 1);
    data.gemsEarned = ToDouble(parts, 2);
    data.goldSpent = ToDouble(parts, 3);
    data.gemsSpent = ToDouble(parts, 4);
    data.merges = ToInt(parts, 5);
    data.upgrades = ToInt(parts, 6);
    data.boosts = ToInt(parts, 7);
    data.consecutiveDays = ToInt(parts, 8);
    data.adsWatched = ToInt(parts, 9);
    return data;
}

}  // namespace yr
