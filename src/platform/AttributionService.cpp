/*
 * Holds the process-wide connection state, checking the build's key at compile time and each key
 * passed to Connect at run time.
 */
#include "platform/AttributionService.h"

#include "platform/Log.h"

#ifndef YARROWEN_ATTRIBUTION_KEY
#error "YARROWEN_ATTRIBUTION_KEY must be set by the build"
#endif

namespace yr {

static_assert(AttributionService::IsValidKey(YARROWEN_ATTRIBUTION_KEY),
              "YARROWEN_ATTRIBUTION_KEY must be 32 upper-case letters and digits");

std::string_view AttributionService::BuildKey() {
    return YARROWEN_ATTRIBUTION_KEY;
}

AttributionService& AttributionService::Global() {
    static AttributionService service;
    return service;
}

// A refused key changes nothing, so an earlier connection still counts as connected.
bool AttributionService::Connect(std::string_view apiKey) {
    if (!IsValidKey(apiKey)) {
        Log::Error("Install attribution: the API key is not 32 upper-case letters and digits");
        return false;
    }
    connected_ = true;
    // Repeat calls count too: two accepted calls give 2.
    ++connections_;
    Log::Debug("Install attribution connected");
    return true;
}

void AttributionService::Reset() {
    connected_ = false;
    connections_ = 0;
}

}  // namespace yr
