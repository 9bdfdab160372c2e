#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/ScriptedClockSources.h"
#include "platform/TrustedClock.h"

namespace yr {
namespace {

using ScriptedSources = test::ScriptedClockSources;

// A game run: reads the clock, keeps its reading and quits; returns the reading.
int64_t PlayOnce(PreferenceStore& prefs, ScriptedSources& src) {
    SystemTrustedClock clock(prefs, &src);
    const int64_t now = clock.Now().ToEpochSeconds();
    clock.Persist();
    return now;
}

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
    const int64_t start = PlayOnce(prefs, src);
    src.bootSeconds += 300;  // closed for five minutes, same boot
    src.wall += 999999;
    EXPECT_EQ(PlayOnce(prefs, src), start + 300);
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

// The preferences lost or damaged, with the wall clock moved on: the clock does not take the
// wall clock's word for the hours in between, it starts from the last mark it knows.
TEST(TrustedClockTest, WithoutAReadableAnchorTheClockStartsFromTheMark) {
    constexpr int64_t kFourHours = 4 * 3600;
    struct Case {
        const char* name;
        bool anchor;       // the anchor is kept (else garbage is written into it)
        bool prefsMark;    // the preferences keep their mark
        bool saveMark;     // the save hands its mark over
        int64_t expected;  // seconds past the last reading
    };
    const Case cases[] = {
        {"preferences deleted, mark in the save", false, false, true, 0},
        {"garbage anchor, mark in the preferences", false, true, false, 0},
        {"garbage anchor, both marks", false, true, true, 0},
        {"no mark anywhere: the wall clock", false, false, false, kFourHours},
        {"anchor kept: the boot clock", true, true, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPreferenceStore prefs;
        ScriptedSources src;
        const int64_t last = PlayOnce(prefs, src);
        if (!c.anchor) prefs.SetString(SystemTrustedClock::kAnchorKey, "garbage");
        if (!c.prefsMark) prefs.DeleteKey(SystemTrustedClock::kMarkKey);
        src.wall += kFourHours;
        src.bootSeconds += 10;
        SystemTrustedClock clock(prefs, &src);
        clock.TakeMark(c.saveMark ? std::optional(DateTime::FromEpochSeconds(last)) : std::nullopt);
        EXPECT_EQ(clock.Now().ToEpochSeconds(), last + c.expected);
    }
}

// Each forward and back move of the wall clock across reboots added its hours again.
TEST(TrustedClockTest, AWallClockMovedForwardAndBackAcrossRebootsPaysItsHoursOnce) {
    constexpr int64_t kFourHours = 4 * 3600;
    MemoryPreferenceStore prefs;
    ScriptedSources src;
    const int64_t realStart = src.wall;
    const int64_t start = PlayOnce(prefs, src);
    int boots = 0;
    auto reboot = [&](int64_t wallMove) {
        src.boot = "boot-" + std::to_string(++boots);
        src.bootSeconds = 5;
        src.wall += wallMove;
        return PlayOnce(prefs, src);
    };
    EXPECT_EQ(reboot(kFourHours), start + kFourHours);  // as if four hours had passed
    for (int pair = 0; pair < 3; ++pair) {
        EXPECT_EQ(reboot(-kFourHours), start + kFourHours) << "back " << pair;
        EXPECT_EQ(reboot(kFourHours), start + kFourHours) << "forward " << pair;
    }
    // Real time catches the clock up only once the wall clock passes the mark.
    src.wall = realStart;
    EXPECT_EQ(reboot(kFourHours + 60), start + kFourHours + 60);
}

TEST(TrustedClockTest, ASaveMarkLaterThanTheAnchorRaisesTheClock) {
    MemoryPreferenceStore prefs;
    ScriptedSources src;
    SystemTrustedClock clock(prefs, &src);
    const int64_t now = clock.Now().ToEpochSeconds();
    clock.TakeMark(DateTime::FromEpochSeconds(now + 500));  // older preferences put back
    EXPECT_EQ(clock.Now().ToEpochSeconds(), now + 500);
    clock.TakeMark(DateTime::FromEpochSeconds(now - 500));
    EXPECT_EQ(clock.Now().ToEpochSeconds(), now + 500);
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
