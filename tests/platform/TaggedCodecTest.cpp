/*
 * Fixes the tagged file format byte by byte and checks how TaggedCodec reads, rewrites and
 * salvages it. A file is a plain run of entries without a header, so the tests build whole files
 * by joining entries and damage them at known offsets. The first half covers encoding, the strict
 * readers, which stop at the first problem and name its offset, and Rewrite, which refuses damaged
 * input. The second half cuts, flips or pads a three-entry file and checks that Salvage keeps the
 * intact entries and reports where the damage lies.
 */
#include "platform/TaggedCodec.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "platform/TaggedFormatError.h"
#include "platform/TaggedTestSupport.h"

namespace yr {
namespace {

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The result is one entry and also a valid one-entry file, since nothing comes before or after the
// entries.
Bytes EntryBytes(const std::string& key, const TaggedValue& value) {
    Bytes out;
    TaggedCodec::AppendEntry(out, key, value);
    return out;
}

TEST(TaggedCodecTest, IntegerFiveUnderAIsTheSeventeenBytesOfTheFormat) {
    // In order: marker 7E, key length 1, 'a', entry length 10, single-value marker FF, four bytes
    // of kind key, the value 5, terminator 7B. The entry length counts from FF through 7B, 1 + 4 +
    // 4 + 1 = 10, and leaves out itself and the key. With the 7 bytes before it the entry takes
    // 17.
    const Bytes expected = {0x7E, 0x01, 0x61, 0x0A, 0x00, 0x00, 0x00, 0xFF, 0x56,
                            0x08, 0xA8, 0xE2, 0x05, 0x00, 0x00, 0x00, 0x7B};
    EXPECT_EQ(TaggedCodec::Encode({{"a", std::int32_t{5}}}), expected);
    const TaggedEntries decoded = TaggedCodec::DecodeStrict(expected);
    ASSERT_EQ(decoded.Size(), 1u);
    EXPECT_EQ(decoded[0].key, "a");
    EXPECT_TRUE(SameBits(decoded[0].value, TaggedValue(std::int32_t{5})));
}

TEST(TaggedCodecTest, EachKindHasItsKindKeyAndLittleEndianValue) {
    struct Case {
        TaggedValue value;
        Bytes afterKey;  // entry length .. terminator
    };
    // The first four bytes are the entry length, which varies with the value: 10 for an int or a
    // float, 14 for a double (1 + 4 + 8 + 1) and 9 for "hi" (1 + 4 + 1 + 2 + 1), where the text
    // carries a length byte of its own.
    const Case cases[] = {
        {std::int32_t{-2},
         {0x0A, 0, 0, 0, 0xFF, 0x56, 0x08, 0xA8, 0xE2, 0xFE, 0xFF, 0xFF, 0xFF, 0x7B}},
        {1.0f, {0x0A, 0, 0, 0, 0xFF, 0x6B, 0xD7, 0x3E, 0x6E, 0x00, 0x00, 0x80, 0x3F, 0x7B}},
        {1.0, {0x0E, 0, 0, 0, 0xFF, 0x22, 0xCA, 0x80, 0x00, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0x7B}},
        {std::string("hi"), {0x09, 0, 0, 0, 0xFF, 0xEE, 0xF1, 0xE9, 0xFD, 0x02, 'h', 'i', 0x7B}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.value)));
        EXPECT_EQ(EntryBytes("k", c.value), Concat({{0x7E, 0x01, 'k'}, c.afterKey}));
    }
}

TEST(TaggedCodecTest, ValuesAndKeysReadBackBitForBit) {
    const std::string longText(200, 'x');
    const std::string longKey(200, 'k');
    struct Case {
        std::string key;
        TaggedValue value;
    };
    // Holds values that a detour through text or arithmetic could alter: negative zero, the
    // smallest denormal and NaNs with particular payload bits.
    const Case cases[] = {
        {"int.min", std::numeric_limits<std::int32_t>::min()},
        {"int.max", std::numeric_limits<std::int32_t>::max()},
        {"float.tenth", 0.1f},
        {"float.negzero", -0.0f},
        {"float.denormal", std::numeric_limits<float>::denorm_min()},
        {"float.nan", std::bit_cast<float>(0x7FC12345u)},
        {"double.allbits", std::bit_cast<double>(0xBFE5A5A5A5A5A5A7ull)},
        {"double.max", std::numeric_limits<double>::max()},
        {"double.nan", std::bit_cast<double>(0xFFF8000000000ABCull)},
        {"text.empty", std::string()},
        {"text.long", longText},
        {longKey, std::int32_t{7}},
        {"Schmiede·Größe·鍛冶", std::string("Äxte und Hämmer ⚒")},
        {"", std::string("empty key")},
    };
    TaggedEntries entries;
    for (const Case& c : cases) entries.Set(c.key, c.value);
    const TaggedEntries decoded = TaggedCodec::DecodeStrict(TaggedCodec::Encode(entries));
    // The list contains NaNs, so this can hold only because entries are not compared with
    // floating-point ==, under which a NaN differs from itself.
    EXPECT_EQ(decoded, entries);
}

TEST(TaggedCodecTest, LengthsOfTwoHundredBytesTakeTwoLeb128Bytes) {
    const Bytes keyed = EntryBytes(std::string(200, 'k'), std::int32_t{0});
    // LEB128 stores seven bits per byte, lowest first, with the top bit set while more follow. 200
    // is 1 * 128 + 72, so it becomes 0x48 | 0x80 = 0xC8 and then 0x01.
    EXPECT_EQ(Bytes(keyed.begin(), keyed.begin() + 3), (Bytes{0x7E, 0xC8, 0x01}));
    const Bytes text = EntryBytes("t", std::string(200, 'x'));
    // Marker, key length and key take 3 bytes, the entry length 4, the single-value marker 1 and
    // the kind key 4, so the text's own length starts at 12.
    const std::size_t valueAt = 3 + 4 + 1 + 4;
    EXPECT_EQ(Bytes(text.begin() + 3, text.begin() + 7), (Bytes{0xD0, 0, 0, 0}));  // 1+4+202+1
    EXPECT_EQ(text[valueAt], 0xC8);
    EXPECT_EQ(text[valueAt + 1], 0x01);
    EXPECT_EQ(text.size(), valueAt + 202 + 1);
}

TEST(TaggedCodecTest, AnEmptyFileHoldsNoEntries) {
    // Zero bytes are a valid file with no entries, not a damaged one.
    EXPECT_FALSE(TaggedCodec::Validate({}).has_value());
    EXPECT_TRUE(TaggedCodec::DecodeStrict({}).Empty());
}

TEST(TaggedCodecTest, StrictReadNamesTheOffsetAndProblem) {
    const Bytes good = EntryBytes("a", std::int32_t{5});  // 17 bytes
    // Works on a copy, so a case changes just the byte it names. Offsets in the 17 bytes: 0
    // marker, 1 key length, 2 key, 3 to 6 entry length, 7 single-value marker, 8 to 11 kind key,
    // 12 to 15 value, 16 terminator.
    auto with = [&](std::size_t at, std::uint8_t byte) {
        Bytes b = good;
        b[at] = byte;
        return b;
    };
    struct Case {
        const char* name;
        Bytes bytes;
        std::size_t offset;
        const char* problem;
    };
    // A bad length is reported where the length field starts, not at the changed byte: 0x80 at
    // offset 6 gives 0x8000000A, or -2147483638, reported at 3. Length 11 runs past the end
    // because 10 bytes follow the field. The mismatch case appends two bytes so that length 12
    // fits in the file and the comparison with the contents is reached. A repeated key is reported
    // at the start of its second entry, 17.
    const Case cases[] = {
        {"marker", with(0, 0x00), 0, "expected entry marker 0x7E, found 0x00"},
        {"key length cut", {0x7E, 0x80}, 1, "file ends inside the key length"},
        {"key length overflow",
         {0x7E, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
         1,
         "key length is not a length"},
        {"key length above int32",
         {0x7E, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
         1,
         "key length is not a length"},
        {"key past end", {0x7E, 0x05, 'a'}, 2, "key of 5 bytes runs past the end"},
        {"entry length cut", {0x7E, 0x01, 'a', 0x0A, 0x00}, 3, "file ends inside the entry length"},
        {"negative length", with(6, 0x80), 3, "negative entry length -2147483638"},
        {"length past end", with(3, 0x0B), 3, "entry length 11 runs past the end"},
        {"length too short", Concat({with(3, 0x05), Bytes(5, 0)}), 3, "too short for a value"},
        {"length mismatch", Concat({with(3, 0x0C), {0, 0}}), 3,
         "entry length 12 does not match its contents (10 bytes)"},
        {"single-value marker", with(7, 0xFE), 7, "expected single-value marker 0xFF"},
        {"kind key", with(8, 0x57), 8, "unknown kind key 0xE2A80857"},
        {"terminator", with(16, 0x7C), 16, "expected terminator 0x7B, found 0x7C"},
        {"text past entry",
         {0x7E, 0x01, 't', 0x08, 0, 0, 0, 0xFF, 0xEE, 0xF1, 0xE9, 0xFD, 0x05, 'a', 0x7B},
         12,
         "text of 5 bytes runs past entry length 8"},
        {"repeated key", Concat({good, good}), 17, "repeated key \"a\""},
        {"trailing garbage", Concat({good, {0x00}}), 17, "expected entry marker"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TaggedDamage> damage = TaggedCodec::Validate(c.bytes);
        ASSERT_TRUE(damage.has_value());
        EXPECT_EQ(damage->offset, c.offset);
        EXPECT_NE(damage->what.find(c.problem), std::string::npos) << damage->what;
        // Validate and DecodeStrict must agree on the offset. ADD_FAILURE is reached only if
        // DecodeStrict returns instead of throwing.
        try {
            TaggedCodec::DecodeStrict(c.bytes);
            ADD_FAILURE() << "no error";
        } catch (const TaggedFormatError& error) {
            EXPECT_EQ(error.Offset(), c.offset);
        }
    }
}

TEST(TaggedCodecTest, NonMinimalLengthsAreAcceptedAndCarriedOverByteForByte) {
    // Key length 1 written as two LEB128 bytes: a valid number, so every byte is accounted for.
    const Bytes odd = {0x7E, 0x81, 0x00, 'z',  0x0A, 0, 0, 0, 0xFF,
                       0x56, 0x08, 0xA8, 0xE2, 0x09, 0, 0, 0, 0x7B};
    EXPECT_FALSE(TaggedCodec::Validate(odd).has_value());
    const Bytes rewritten = TaggedCodec::Rewrite(odd, {{"a", std::int32_t{5}}});
    // Re-encoding the untouched entry would shorten its key length from 81 00 to 01, so equality
    // here shows that Rewrite copies the original bytes.
    EXPECT_EQ(rewritten, Concat({EntryBytes("a", std::int32_t{5}), odd}));
}

TEST(TaggedCodecTest, RewritePutsChangesFirstThenCopiesTheOtherEntries) {
    const Bytes a = EntryBytes("a", std::int32_t{1});
    const Bytes b = EntryBytes("b", 2.5);
    const Bytes c = EntryBytes("c", std::string("old"));
    const TaggedEntries changes{{"d", 4.0f}, {"c", std::string("new")}};
    const Bytes rewritten = TaggedCodec::Rewrite(Concat({a, b, c}), changes);
    // The changes keep their own order, d before c, although c was already in the file. The old c
    // is dropped, so its key does not appear twice, and a and b follow in file order.
    EXPECT_EQ(rewritten,
              Concat({EntryBytes("d", 4.0f), EntryBytes("c", std::string("new")), a, b}));
    EXPECT_EQ(TaggedCodec::Rewrite({}, changes), TaggedCodec::Encode(changes));
    // One stray byte after a good entry is enough for a refusal; Rewrite does not save over a file
    // it cannot account for in full.
    EXPECT_THROW(TaggedCodec::Rewrite(Concat({a, {0x00}}), changes), TaggedFormatError);
}

// Salvage --------------------------------------------------------------------------------------

struct Layout {
    Bytes bytes;
    // Four offsets for three entries. The closing one lets code treat starts[i + 1] as the end of
    // entry i, the last included.
    std::vector<std::size_t> starts;  // entry starts plus the end
};

Layout ThreeEntryFile() {
    Layout layout;
    for (const TaggedEntry& entry : test::ThreeEntries()) {
        layout.starts.push_back(layout.bytes.size());
        TaggedCodec::AppendEntry(layout.bytes, entry.key, entry.value);
    }
    layout.starts.push_back(layout.bytes.size());
    return layout;
}

TEST(TaggedCodecTest, SalvageOfACutKeepsEveryEntryBeforeTheCut) {
    const Layout file = ThreeEntryFile();
    const TaggedEntries all = test::ThreeEntries();
    for (std::size_t cut = 0; cut <= file.bytes.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const Bytes bytes(file.bytes.begin(), file.bytes.begin() + cut);
        // Counts the entries that end at or before the cut. The first, "gold", takes 20 bytes, so
        // a cut at 25 gives one whole entry, damage at 20 and 5 lost bytes.
        std::size_t whole = 0;
        while (whole < 3 && file.starts[whole + 1] <= cut) ++whole;
        // A cut between two entries leaves a shorter but valid file, so neither Salvage nor
        // Validate can report damage there.
        const bool atBoundary = file.starts[whole] == cut;
        const TaggedSalvage salvage = TaggedCodec::Salvage(bytes);
        ASSERT_EQ(salvage.entries.Size(), whole);
        for (std::size_t i = 0; i < whole; ++i) {
            EXPECT_EQ(salvage.entries[i].key, all[i].key);
            EXPECT_TRUE(SameBits(salvage.entries[i].value, all[i].value));
        }
        EXPECT_EQ(salvage.Damaged(), !atBoundary);
        EXPECT_EQ(TaggedCodec::Validate(bytes).has_value(), !atBoundary);
        if (!atBoundary) {
            EXPECT_EQ(salvage.damage->entryOffset, file.starts[whole]);
            EXPECT_EQ(salvage.lostBytes, cut - file.starts[whole]);
        }
    }
}

TEST(TaggedCodecTest, SalvageSkipsDamageAndKeepsTheEntriesAroundIt) {
    const Layout file = ThreeEntryFile();
    const std::size_t second = file.starts[1], third = file.starts[2], end = file.starts[3];
    auto flipped = [&](std::size_t at) {
        Bytes b = file.bytes;
        // Flips a single bit. At second + 1 it turns the key length 4 into 68; at second + 7, the
        // second byte of the entry length, it adds 16384.
        b[at] ^= 0x40;
        return b;
    };
    auto withGarbage = [&](std::size_t at, Bytes garbage) {
        Bytes b = file.bytes;
        // Inserts before the given offset, so passing end appends. The 40 bytes of 0x7E all look
        // like entry markers, yet Salvage must still find the real entry behind them and count one
        // damaged region.
        b.insert(b.begin() + at, garbage.begin(), garbage.end());
        return b;
    };
    // Well formed in itself, but its key is already taken, so Salvage must treat it as damage. Its
    // value 1 differs from the original 1250 to show at the end of the loop which of the two was
    // kept.
    const Bytes repeated = EntryBytes("gold", std::int32_t{1});
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<std::string> kept;
        std::size_t damageAt;
    };
    const Case cases[] = {
        {"flipped length byte", flipped(second + 7), {"gold", "name"}, second},
        {"flipped key length", flipped(second + 1), {"gold", "name"}, second},
        {"flipped terminator", flipped(third - 1), {"gold", "name"}, second},
        {"trailing garbage", withGarbage(end, {0x00, 0x7E, 0x13}), {"gold", "mult", "name"}, end},
        {"garbage between", withGarbage(third, Bytes(40, 0x7E)), {"gold", "mult", "name"}, third},
        {"leading zero byte", withGarbage(0, {0x00}), {"gold", "mult", "name"}, 0},
        {"repeated key", withGarbage(third, repeated), {"gold", "mult", "name"}, third},
        {"zero-length file", {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TaggedSalvage salvage = TaggedCodec::Salvage(c.bytes);
        std::vector<std::string> kept;
        for (const TaggedEntry& entry : salvage.entries) kept.push_back(entry.key);
        EXPECT_EQ(kept, c.kept);
        // With no bytes there is no damage to look at, so the dereference of salvage.damage below
        // must be skipped.
        if (c.bytes.empty()) {
            EXPECT_FALSE(salvage.Damaged());
            continue;
        }
        ASSERT_TRUE(salvage.Damaged());
        EXPECT_EQ(salvage.damage->entryOffset, c.damageAt);
        EXPECT_EQ(salvage.damagedRegions, 1u);
        EXPECT_TRUE(SameBits(*salvage.entries.Find("gold"), TaggedValue(std::int32_t{1250})));
    }
}

}  // namespace
}  // namespace yr
