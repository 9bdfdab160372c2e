/*
 * Keeps one end time on the trusted clock and runs a routine that merges until it passes. Awake
 * loads that time, Start resumes from it, and StartMerging sets and stores a new one.
 */
#include "rewards/AutoMerger.h"
#include "foundation/DateText.h"

#include "board/MergeManager.h"
#include "foundation/Store.h"
#include "platform/Services.h"
#include "platform/TrustedClock.h"
#include "rewards/AutoMergerKeys.h"

namespace yr {

namespace {

DateTime TrustedNow() {
    return Services::Trusted().Now();
}

}  // namespace

void AutoMerger::Awake() {
    RegisterInstance(this);
    // The fallback end is an hour in the past, so Start finds nothing to resume.
    end = GetDateTime(store_.GetString(auto_merger_keys::kAutoMergeTime, ""),
                      TrustedNow().AddSeconds(-3600));
}

void AutoMerger::Start() {
    const DateTime now = TrustedNow();
    if (now < end && !currentlyMerging) StartRoutine(Merging());
}

void AutoMerger::StartMerging() {
    if (currentlyMerging) return;
    end = TrustedNow().AddSeconds(static_cast<std::int64_t>(minutes) * 60);
    store_.SetString(auto_merger_keys::kAutoMergeTime, SaveDateTime(end));
    StartRoutine(Merging());
}

Routine AutoMerger::Merging() {
    currentlyMerging = true;
    for (;;) {
        // Checked before each merge, so none is asked for once the end is reached.
        if (TrustedNow() >= end) break;
        const bool merged = board_.AutoMerge();
        co_await WaitSeconds(merged ? 2.0 : 1.0);
    }
    currentlyMerging = false;
}

}  // namespace yr
