#pragma once
#include "platform/DateTime.h"

namespace yr {

// The device's local date and time. The player may move it at will.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual DateTime Now() = 0;
};

// Reads the system's local time.
class SystemDeviceClock : public DeviceClock {
public:
    DateTime Now() override;
};

// A clock that tests and scripts set and move by hand, of either kind.
template <class Base>
class SettableClock : public Base {
public:
    explicit SettableClock(DateTime start = DateTime{2026, 12, 23, 10, 0, 0}) : now_(start) {}
    DateTime Now() override { return now_; }
    void Set(DateTime t) { now_ = t; }
    void Advance(int64_t seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

using FakeDeviceClock = SettableClock<DeviceClock>;

}  // namespace yr
