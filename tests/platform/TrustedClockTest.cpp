#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/TrustedClock.h"

namespace yr {
namespace {

struct ScriptedSources : SystemTrustedClock::Sources {
    std::string boot = "boot-a";
    int64_t bootSeconds = 1000;
    int64_t wall = 1'800'000'000;
    std::string BootId() override { return boot; }
    int64_t BootSeconds() override { return bootSeconds; }
    int64_t WallSeconds() override { return wall; }
};

TEST(TrustedClockTest, IgnoresChangesToTheSystemTime) {
    MemoryPreferenceStore prefs;
    ScriptedSources src;
    SystemTrustedClock clock(prefs, &src);
    int64_t start = clock.Now().ToEpochSeconds();
    src.wall += 86400;  // the player moves the clock a day ahead
    src.bootSeconds += 60;
    EXPECT_EQ(clock.Now().ToEpochSeconds(), start + 60);
}

TEST(TrustedClockTest, KeepsCountingAcrossRunsAndReboots) {
    MemoryPreferenceStore prefs;
    ScriptedSources src;
    int64_t start;
    {
        SystemTrustedClock clock(prefs, &src);
        start = clock.Now().ToEpochSeconds();
        clock.Persist();
    }
    src.bootSeconds += 300;  // closed for five minutes, same boot
    src.wall += 999999;
    {
        SystemTrustedClock clock(prefs, &src);
        EXPECT_EQ(clock.Now().ToEpochSeconds(), start + 300);
        clock.Persist();
    }
    src.boot = "boot-b";  // reboot: the wall-clock gap counts, never a negative one
    src.bootSeconds = 5;
    src.wall -= 5000;
    SystemTrustedClock clock(prefs, &src);
    EXPECT_EQ(clock.Now().ToEpochSeconds(), start + 300);
}

TEST(TrustedClockTest, NeverRunsBackwards) {
    MemoryPreferenceStore prefs;
    ScriptedSources src;
    SystemTrustedClock clock(prefs, &src);
    src.bootSeconds += 100;
    int64_t later = clock.Now().ToEpochSeconds();
    src.bootSeconds -= 50;
    EXPECT_EQ(clock.Now().ToEpochSeconds(), later);
}

// A tampered anchor overflowed the sums of the start (and then wrote a nonsense date).
TEST(TrustedClockTest, AnAnchorOutOfRangeIsRejectedAndTheSystemTimeUsed) {
    for (const char* anchor : {"boot-a 1 9223372036854775807 1", "boot-a 1 -9223372036854775808 1",
                               "boot-b 1 1800000000 -9223372036854775808",
                               "boot-a -9223372036854775808 1800000000 1800000000"}) {
        SCOPED_TRACE(anchor);
        MemoryPreferenceStore prefs;
        prefs.SetString(SystemTrustedClock::kAnchorKey, anchor);
        ScriptedSources src;
        LogCapture log;
        SystemTrustedClock clock(prefs, &src);
        EXPECT_EQ(clock.Now().ToEpochSeconds(), src.wall);
        EXPECT_TRUE(log.ContainsError("trustedClockAnchor")) << anchor;
    }
}

TEST(DateTimeTest, MovesPastTheEndsOfTheSpanStopAtThem) {
    const DateTime start{2026, 12, 23, 10, 0, 0};
    EXPECT_EQ(start.AddSeconds(INT64_MAX), DateTime::FromEpochSeconds(DateTime::kMaxEpochSeconds));
    EXPECT_EQ(start.AddSeconds(INT64_MIN), (DateTime{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(DateTime::FromEpochSeconds(INT64_MIN), (DateTime{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(DateTime::FromEpochSeconds(INT64_MAX), (DateTime{9999, 12, 31, 23, 59, 59}));
    EXPECT_EQ(DateTime::FromEpochSeconds(DateTime::kMinEpochSeconds).ToEpochSeconds(),
              DateTime::kMinEpochSeconds);
}

}  // namespace
}  // namespace yr
