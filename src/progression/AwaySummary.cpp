#include "progression/AwaySummary.h"

#include "board/MergeManager.h"
#include "platform/Label.h"

namespace yr {
namespace {

std::string Duration(double seconds) {
    const long long minutes = static_cast<long long>(seconds / 60.0);
    const long long days = minutes / 1440, hours = minutes / 60 % 24, rest = minutes % 60;
    if (days > 0) return std::to_string(days) + " d " + std::to_string(hours) + " h";
    if (hours > 0) return std::to_string(hours) + " h " + std::to_string(rest) + " min";
    return std::to_string(rest) + " min";
}

}  // namespace

std::string AwaySummary::TextFor(double secondsAway, int capHours) {
    return "You were away " + Duration(secondsAway) +
           ".\nYour smithies earned a tenth of their live rate, for up to " +
           std::to_string(capHours) + (capHours == 1 ? " hour." : " hours.");
}

void AwaySummary::OnEnable() {
    if (text)
        text->SetText(TextFor(board_.Away().LastSecondsAway(), board_.Income().OfflineHours()));
}

}  // namespace yr
