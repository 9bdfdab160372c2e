/*
 * Enabling and resuming both end in the same connect step, which asks for a newly built key each
 * time; activated_ limits the enable path to its first call but does not hold back a resume.
 */
#include "foundation/PersistentSession.h"

#include "platform/AttributionService.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace yr {

void PersistentSession::OnEnable() {
    if (activated_) return;
    activated_ = true;
    Log::Debug("Yeah Dont destroy is here buddy.");
    ConnectAttribution();
    if (Node* node = GetNode()) node->persistent = true;
}

void PersistentSession::OnApplicationPause(bool paused) {
    if (!paused) ConnectAttribution();
}

void PersistentSession::ConnectAttribution() {
    AttributionService& service = attribution_ ? *attribution_ : AttributionService::Global();
    service.Connect(AttributionService::BuildKey());
}

}  // namespace yr
