/*
 * Writes down the moment of leaving on two clocks and later measures the absence against both.
 * StoreTimesLeft fills marks that CatchUpFrom and SecondsAway read, so a return has to be measured
 * before the next pause overwrites them. The advert flag is separate state: it is set when an
 * advert shows and used up by TakeAdvertPause.
 */
#include "board/BoardAway.h"

#include <algorithm>

#include "board/BoardKeys.h"
#include "board/SmithyRecords.h"
#include "foundation/DateText.h"
#include "foundation/Store.h"
#include "foundation/TrustedTimeMark.h"
#include "platform/DeviceClock.h"
#include "platform/Services.h"
#include "platform/TrustedClock.h"

namespace yr {

void BoardAway::StoreTimesLeft(const std::string& id) {
    store_.SetString(board_keys::kTimeLeft, SaveDateTime(Services::Device().Now()));
    records_.SetLeft(id, Services::Trusted().Now());
}

bool BoardAway::HasTimeLeft() const {
    return store_.HasKey(board_keys::kTimeLeft);
}

std::optional<DateTime> BoardAway::CatchUpFrom(const std::string& id, bool firstSmithy,
                                               const DateTime& now) const {
    if (records_.HasLeft(id)) return records_.LeftAt(id, now);
    if (!firstSmithy) return std::nullopt;
    return GetDateTime(store_.GetString(board_keys::kTimeLeft, ""), now);
}

double BoardAway::SecondsAway() const {
    const DateTime now = Services::Device().Now();
    const DateTime left = GetDateTime(store_.GetString(board_keys::kTimeLeft, ""), now);
    double away = static_cast<double>(now.SecondsSince(left));
    std::optional<DateTime> trustedLeft = records_.LatestLeft();
    // The later mark wins because it gives the shorter absence. If the device counts 10 hours and
    // the later mark lies 2 hours back, the result is 2 hours.
    if (const auto& mark = mark_.AtStart(); mark && (!trustedLeft || *mark > *trustedLeft))
        trustedLeft = mark;
    // Without a trusted mark the device clock's figure stands alone.
    if (trustedLeft)
        away = std::min(away,
                        static_cast<double>(Services::Trusted().Now().SecondsSince(*trustedLeft)));
    return away;
}

bool BoardAway::TakeAdvertPause() {
    if (!waitingForAd_) return false;
    waitingForAd_ = false;
    return true;
}

}  // namespace yr
