/*
 * Runs a table of keys through AttributionService and expects IsValidKey, Connect and Connected to
 * agree on each. Every key gets a fresh service, so an earlier connection cannot count for a later
 * key.
 */
#include "platform/AttributionService.h"

#include <gtest/gtest.h>

#include "platform/Log.h"

namespace yr {
namespace {

TEST(AttributionServiceTest, TakesOnlyKeysOf32UpperCaseLettersAndDigits) {
    EXPECT_TRUE(AttributionService::IsValidKey(AttributionService::BuildKey()));
    const std::pair<std::string, bool> keys[] = {
        {std::string(32, 'A'), true},
        {"0123456789ABCDEFGHIJKLMNOPQRSTUV", true},
        {std::string(31, 'A'), false},
        {std::string(33, 'A'), false},
        {"0123456789abcdefGHIJKLMNOPQRSTUV", false},
        {"0123456789ABCDEFGHIJKLMNOPQRST-V", false},
        {"", false},
    };
    for (const auto& [key, valid] : keys) {
        SCOPED_TRACE(key);
        LogCapture log;
        AttributionService service;
        EXPECT_EQ(AttributionService::IsValidKey(key), valid);
        EXPECT_EQ(service.Connect(key), valid);
        EXPECT_EQ(service.Connected(), valid);
        // Whether taken or refused, a key must not show up in the log. An empty text is found in
        // every line, so it is not searched for.
        if (!key.empty()) {
            EXPECT_FALSE(log.Contains(key));
            for (const Log::Line& line : log.Lines())
                EXPECT_EQ(line.text.find(key), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace yr
