#pragma once

#include "platform/Singleton.h"

namespace yr {

class AttributionService;

// The small object that lives as long as the application runs (it survives scene changes)
// and connects the install-attribution service: once when it first becomes active and again
// each time the application returns from the background.
class PersistentSession : public Singleton<PersistentSession> {
  public:
    PersistentSession() : isFreshOpen(true) {}

    // Always true: asking for the instance is what makes sure the object exists.
    bool CheckIsAround() const { return true; }

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    // The service to connect; null means AttributionService::Global(). For tests.
    void SetAttribution(AttributionService* service) { attribution_ = service; }

    bool isFreshOpen = false;
    bool justSwitchingScenes = false;

  private:
    void ConnectAttribution();

    bool activated_ = false;
    AttributionService* attribution_ = nullptr;
};

}  // namespace yr
