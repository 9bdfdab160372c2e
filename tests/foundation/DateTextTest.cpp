/*
 * Checks the colon separated date text both ways. Text with a wrong field count, an empty or
 * non-numeric field or an impossible date, such as 29 February 2023, gives the fallback and one
 * logged message, while empty text gives the fallback silently.
 */
#include "foundation/DateText.h"

#include <gtest/gtest.h>

#include "platform/Log.h"

namespace yr {
namespace {

TEST(DateTextTest, DateTimeTextRoundTripsAndRejectsWhatIsNotADate) {
    const DateTime fallback{2030, 1, 2, 3, 4, 5};
    EXPECT_EQ(SaveDateTime({2024, 3, 7, 9, 5, 0}), "2024:3:7:9:5:0");
    EXPECT_EQ(GetDateTime("2024:3:7:9:5:0", fallback),
              (DateTime{2024, 3, 7, 9, 5, 0}));
    {
        LogCapture log;
        EXPECT_EQ(GetDateTime("", fallback), fallback);
        EXPECT_FALSE(log.Contains("Failed to load time!")) << "an empty text is simply absent";
    }
    const char* unreadable[] = {"2024:3:7",       "2024:3:7:9:5:0:1", "2024:13:7:9:5:0",
                                "2024:2:0:9:5:0", "2024:3:7:9:75:0",  "2023:2:29:0:0:0",
                                "2024:x:7:9:5:0", "2024::7:9:5:0"};
    for (const char* text : unreadable) {
        // A new capture for each text keeps the count at one.
        LogCapture log;
        EXPECT_EQ(GetDateTime(text, fallback), fallback) << text;
        EXPECT_EQ(log.Count("Failed to load time!"), 1) << text;
    }
}

}  // namespace
}  // namespace yr
