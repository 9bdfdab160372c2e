#pragma once
#include <cstdint>
#include <string>

#include "platform/DateTime.h"
#include "platform/DeviceClock.h"

namespace yr {

class PreferenceStore;

// A clock the player cannot wind: it ignores changes to the system time and keeps counting
// while the game is closed. Timers that pay out (boosts, cooldowns, time away) read it.
class TrustedClock {
public:
    virtual ~TrustedClock() = default;
    virtual DateTime Now() = 0;
    // Keeps the current reading so that the next run continues from it.
    virtual void Persist() {}
};

// Last trusted reading plus the boot-time clock (which counts suspend) within one boot;
// after a reboot (new boot id) the wall-clock gap since the last reading is credited, never
// a negative one. Never runs backwards. The anchor lives in the preference store.
class SystemTrustedClock : public TrustedClock {
public:
    struct Sources {
        virtual ~Sources() = default;
        virtual std::string BootId() = 0;
        virtual int64_t BootSeconds() = 0;  // monotonic, counts suspend
        virtual int64_t WallSeconds() = 0;  // UTC epoch seconds, player-movable
    };

    explicit SystemTrustedClock(PreferenceStore& prefs, Sources* sources = nullptr);
    ~SystemTrustedClock() override;
    DateTime Now() override;
    void Persist() override;

    static constexpr const char* kAnchorKey = "trustedClockAnchor";

private:
    void LoadAnchor();
    int64_t NowSeconds();

    PreferenceStore& prefs_;
    Sources* sources_;
    bool ownsSources_ = false;
    std::string bootId_;
    int64_t anchorBoot_ = 0;
    int64_t anchorTrusted_ = 0;
    int64_t lastReturned_ = 0;
};

// A trusted clock for tests and scripts.
using FakeTrustedClock = SettableClock<TrustedClock>;

}  // namespace yr
