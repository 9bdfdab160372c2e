/*
 * Checks the ordered key and value list that tagged saves are built from: entries keep the order
 * in which their keys were first set, and each value keeps its own type. Rewriting merges a list
 * of changes into an older list, and equality is as strict as the bytes a save would hold.
 */
#include "platform/TaggedEntries.h"

#include <gtest/gtest.h>

#include <bit>

namespace yr {
namespace {

std::vector<std::string> Keys(const TaggedEntries& entries) {
    std::vector<std::string> keys;
    for (const TaggedEntry& entry : entries) keys.push_back(entry.key);
    return keys;
}

TEST(TaggedEntriesTest, SetReplacesInPlaceAndAppendsNewKeys) {
    TaggedEntries entries;
    entries.Set("b", std::int32_t{1});
    entries.Set("a", std::int32_t{2});
    entries.Set("b", std::string("three"));
    EXPECT_EQ(Keys(entries), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(std::get<std::string>(*entries.Find("b")), "three");
    // Add refuses a key that is already there and keeps its value, here 2, where Set would replace
    // it.
    EXPECT_FALSE(entries.Add("a", std::int32_t{9}));
    EXPECT_EQ(std::get<std::int32_t>(*entries.Find("a")), 2);
    EXPECT_EQ(entries.Find("missing"), nullptr);
}

TEST(TaggedEntriesTest, RewriteWritesChangesInTheirOrderThenTheRestUnchanged) {
    const TaggedEntries previous{
        {"a", std::int32_t{1}}, {"b", 2.0}, {"c", 3.0f}, {"d", std::string("x")}};
    const TaggedEntries changes{{"c", 30.0f}, {"new", std::int32_t{5}}, {"a", std::int32_t{10}}};
    const TaggedEntries result = TaggedEntries::Rewrite(previous, changes);
    EXPECT_EQ(Keys(result), (std::vector<std::string>{"c", "new", "a", "b", "d"}));
    EXPECT_EQ(std::get<float>(*result.Find("c")), 30.0f);
    EXPECT_EQ(std::get<std::int32_t>(*result.Find("a")), 10);
    EXPECT_EQ(std::get<double>(*result.Find("b")), 2.0);
}

TEST(TaggedEntriesTest, EqualityComparesStoredBits) {
    // A NaN never equals itself under ==, so the first check passes only if bits are compared. The
    // zeros are the reverse: equal under ==, but different in the sign bit.
    const double nan = std::bit_cast<double>(0x7FF8000000000001ull);
    EXPECT_EQ((TaggedEntries{{"n", nan}}), (TaggedEntries{{"n", nan}}));
    EXPECT_NE((TaggedEntries{{"z", 0.0}}), (TaggedEntries{{"z", -0.0}}));
    EXPECT_NE((TaggedEntries{{"k", 1.0f}}), (TaggedEntries{{"k", 1.0}}));
    EXPECT_NE((TaggedEntries{{"a", 1}, {"b", 2}}), (TaggedEntries{{"b", 2}, {"a", 1}}));
}

}  // namespace
}  // namespace yr
