#include "foundation/TrustedTimeMark.h"

#include "foundation/FoundationKeys.h"
#include "foundation/SaveManager.h"
#include "foundation/StoredTime.h"
#include "platform/Services.h"
#include "platform/TrustedClock.h"

namespace yr {

void TrustedTimeMark::Awake() {
    RegisterInstance(this);
    atStart_ = StoredTime::Parse(SaveManager::GetString(foundation_keys::kTrustedMark, ""));
    Services::Trusted().TakeMark(atStart_);
    SaveManager::JoinHandOver(this, StoreHandOver::Turn::Last);
}

void TrustedTimeMark::OnDestroy() {
    SaveManager::LeaveHandOver(this);
}

void TrustedTimeMark::HandOverToStore() {
    // Nothing else to write: an idle store stays idle.
    SaveManager* store = SaveManager::Instance();
    if (!store || store->Changes().Empty()) return;
    SaveManager::SetString(foundation_keys::kTrustedMark,
                           StoredTime::Text(Services::Trusted().Now()));
}

}  // namespace yr
