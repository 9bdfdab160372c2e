#pragma once
#include "platform/DateTime.h"
#include "platform/DeviceClock.h"
#include "platform/Services.h"

namespace yr {

// The device's local date at 00:00:00, as the daily rules store it.
inline DateTime LocalDateToday() {
    DateTime today = Services::Device().Now();
    today.hour = today.minute = today.second = 0;
    return today;
}

}  // namespace yr
