/*
 * Checks that TextTemplate::Fill puts values into their numbered places and leaves other text as
 * written.
 */
#include "foundation/TextTemplate.h"

#include <gtest/gtest.h>

namespace yr {
namespace {

// In the fourth case only {0} has a value, so {2} stays, as do {x}, {} and the unclosed {0.
TEST(TextTemplateTest, FillsNumberedPlacesInAnyOrder) {
    const struct {
        const char* format;
        std::vector<std::string> values;
        const char* expected;
    } cases[] = {
        {"\u00D7{0} {1}", {"10", "1.2k"}, "\u00D710 1.2k"},
        {"{1} for {0}", {"10", "1.2k"}, "1.2k for 10"},
        {"{0} and {0}", {"a"}, "a and a"},
        {"{2} {x} {} {0", {"a"}, "{2} {x} {} {0"},
        {"no places", {"a"}, "no places"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextTemplate::Fill(c.format, c.values), c.expected);
}

}  // namespace
}  // namespace yr
