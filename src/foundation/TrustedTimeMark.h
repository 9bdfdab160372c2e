#pragma once

#include <optional>

#include "foundation/StoreHandOver.h"
#include "platform/Component.h"
#include "platform/DateTime.h"

namespace yr {

class Store;

// The trusted time every save was written at ("trustedMark"): the high-water mark of time
// already played and paid. When the save is read it is handed to the trusted clock, which then
// never reads earlier and starts from it when its own anchor is lost; the time away after a
// start counts from it at the earliest, so a game killed while playing is not paid again for
// the time it played. Built before every other component that reads the trusted clock.
class TrustedTimeMark : public Component, public StoreHandOver {
  public:
    explicit TrustedTimeMark(Store& store) : store_(store) {}
    void Awake() override;
    void OnDestroy() override;
    // Notes the trusted time with whatever else is being written.
    void HandOverToStore() override;

    // What the save held when this game started; nothing for a save without one.
    const std::optional<DateTime>& AtStart() const { return atStart_; }

  private:
    Store& store_;
    std::optional<DateTime> atStart_;
};

}  // namespace yr
