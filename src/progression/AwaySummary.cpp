/*
 * Fills the away screen's label when it is enabled, from the length of the last absence and the
 * current offline hour cap.
 */
#include "progression/AwaySummary.h"

#include "board/MergeManager.h"
#include "platform/Label.h"
#include "platform/lang/Translator.h"

namespace yr {
namespace {

// Rounds down to whole minutes and shows the two largest units: 7500 s is 125 minutes, "2 h 5
// min"; 90000 s gives "1 d 1 h".
std::string Duration(double seconds) {
    const long long minutes = static_cast<long long>(seconds / 60.0);
    const long long days = minutes / 1440, hours = minutes / 60 % 24, rest = minutes % 60;
    if (days > 0) return Tr("{0} d {1} h", days, hours);
    if (hours > 0) return Tr("{0} h {1} min", hours, rest);
    return Tr("{0} min", rest);
}

}  // namespace

std::string AwaySummary::TextFor(double secondsAway, int capHours) {
    // The first capHours picks singular or plural, the second fills {1}.
    return TrN(
        "You were away {0}.\nYour smithies earned a tenth of their live rate, for up to "
        "{1} hour.",
        "You were away {0}.\nYour smithies earned a tenth of their live rate, for up to "
        "{1} hours.",
        capHours, Duration(secondsAway), capHours);
}

void AwaySummary::OnEnable() {
    if (text)
        text->SetText(TextFor(board_.Away().LastSecondsAway(), board_.Income().OfflineHours()));
}

}  // namespace yr
