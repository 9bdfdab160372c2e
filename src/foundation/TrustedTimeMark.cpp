/*
 * Carries the trusted time from one run to the next: the saved mark goes to the trusted clock at
 * Awake, and a new one is stored along with other pending changes.
 */
#include "foundation/TrustedTimeMark.h"

#include "foundation/FoundationKeys.h"
#include "foundation/Store.h"
#include "foundation/StoredTime.h"
#include "platform/Services.h"
#include "platform/TrustedClock.h"

namespace yr {

void TrustedTimeMark::Awake() {
    atStart_ = StoredTime::Parse(store_.GetString(foundation_keys::kTrustedMark, ""));
    Services::Trusted().TakeMark(atStart_);
    // The last turn lets the other holders hand over first, so that their changes already count as
    // pending when HandOverToStore looks.
    store_.JoinHandOver(this, StoreHandOver::Turn::Last);
}

void TrustedTimeMark::OnDestroy() {
    store_.LeaveHandOver(this);
}

void TrustedTimeMark::HandOverToStore() {
    // Nothing else to write: an idle store stays idle.
    if (!store_.HasPendingChanges()) return;
    store_.SetString(foundation_keys::kTrustedMark, StoredTime::Text(Services::Trusted().Now()));
}

}  // namespace yr
