#pragma once
#include <cstdint>
#include <optional>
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
    // The trusted time the save last held, once it is read (nothing for a save without one):
    // time up to it was played and paid, so the clock never reads earlier than it, and a
    // clock that lost its own reading starts from it rather than from the wall clock.
    virtual void TakeMark(std::optional<DateTime> /*mark*/) {}
};

// Last trusted reading plus the boot-time clock (which counts suspend) within one boot;
// after a reboot (new boot id) the wall clock's advance past both its last reading and the
// highest trusted time ever read is credited, so a wall clock set back earns nothing until it
// passes that mark again and moving it forward and back pays its hours once. Never runs
// backwards. The anchor and the mark live in the preference store (the mark also in the save);
// without a readable anchor the clock starts from the mark, and only without any mark from the
// wall clock.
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
    void TakeMark(std::optional<DateTime> mark) override;

    static constexpr const char* kAnchorKey = "trustedClockAnchor";
    static constexpr const char* kMarkKey = "trustedClockMark";

  private:
    void LoadAnchor();
    int64_t NowSeconds();
    // Reads `seconds` from now on (it may be earlier than before only until the mark is taken).
    void Restart(int64_t seconds);

    PreferenceStore& prefs_;
    Sources* sources_;
    bool ownsSources_ = false;
    std::string bootId_;
    int64_t anchorBoot_ = 0;
    int64_t anchorTrusted_ = 0;
    int64_t lastReturned_ = 0;
    // No anchor and no mark in the preferences: the wall clock stands in until the save's mark.
    bool waitingForMark_ = false;
};

// A trusted clock for tests and scripts.
using FakeTrustedClock = SettableClock<TrustedClock>;

}  // namespace yr
