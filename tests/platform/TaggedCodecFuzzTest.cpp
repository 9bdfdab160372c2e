// A bounded mutation fuzz loop over the tagged file reader: seeded and deterministic, it runs
// in every test build (including the sanitizer build) so that damaged input never crashes,
// hangs or reads outside its bytes.
#include <gtest/gtest.h>

#include <random>

#include "platform/TaggedCodec.h"
#include "platform/TaggedFormatError.h"

namespace yr {
namespace {

std::vector<Bytes> Seeds() {
    TaggedEntries small{{"gold", std::int32_t{1250}}, {"mult", 1.5f}, {"pi", 3.14159}};
    TaggedEntries mixed;
    for (int i = 0; i < 12; ++i) {
        mixed.Set("board.slot." + std::to_string(i),
                  std::string(i * 13, static_cast<char>('a' + i)));
        mixed.Set("level." + std::to_string(i), std::int32_t{i * 1000});
    }
    mixed.Set(std::string(150, 'k'), std::string(300, 'v'));
    return {TaggedCodec::Encode(small), TaggedCodec::Encode(mixed), {}};
}

void Mutate(Bytes& bytes, std::mt19937& random) {
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n)(random);
    };
    const int kind = std::uniform_int_distribution<int>(0, 7)(random);
    const std::size_t at = bytes.empty() ? 0 : pick(bytes.size() - 1);
    switch (kind) {
        case 0:
            if (!bytes.empty()) bytes[at] ^= static_cast<std::uint8_t>(1u << pick(7));
            break;
        case 1:
            if (!bytes.empty()) bytes[at] = static_cast<std::uint8_t>(random());
            break;
        case 2:
            bytes.insert(bytes.begin() + at, static_cast<std::uint8_t>(random()));
            break;
        case 3:
            if (!bytes.empty()) bytes.erase(bytes.begin() + at);
            break;
        case 4:
            bytes.resize(pick(bytes.size()));
            break;
        case 5: {  // a length-like field set to a hostile number
            const std::uint32_t hostile[] = {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0u, 9u};
            const std::uint32_t value = hostile[pick(4)];
            for (std::size_t i = 0; i < 4 && at + i < bytes.size(); ++i) {
                bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
            }
            break;
        }
        case 6:
            bytes.insert(bytes.begin() + at, pick(6) + 1, 0xFF);
            break;  // LEB128 runs
        case 7: {   // duplicate a stretch
            const std::size_t size = std::min<std::size_t>(pick(40), bytes.size() - at);
            Bytes copy(bytes.begin() + at, bytes.begin() + at + size);
            bytes.insert(bytes.begin() + pick(bytes.size()), copy.begin(), copy.end());
            break;
        }
    }
}

TEST(TaggedCodecFuzzTest, MutatedFilesNeverBreakTheReaders) {
    const std::vector<Bytes> seeds = Seeds();
    std::mt19937 random(20261223);
    for (int round = 0; round < 20000; ++round) {
        Bytes bytes = seeds[round % seeds.size()];
        const int mutations = std::uniform_int_distribution<int>(1, 4)(random);
        for (int m = 0; m < mutations; ++m) Mutate(bytes, random);

        const TaggedDecoded strict = TaggedCodec::Decode(bytes);
        const TaggedSalvage salvage = TaggedCodec::Salvage(bytes);
        ASSERT_EQ(strict.damage.has_value(), salvage.Damaged()) << "round " << round;
        const std::optional<TaggedDamage> validated = TaggedCodec::Validate(bytes);
        ASSERT_EQ(validated.has_value(), strict.damage.has_value());
        if (strict.damage) {
            ASSERT_EQ(validated->offset, strict.damage->offset);
            ASSERT_LE(strict.damage->entryOffset, strict.damage->offset);
            ASSERT_LE(strict.damage->offset, bytes.size());
            ASSERT_LT(strict.damage->entryOffset, bytes.size());
            ASSERT_EQ(salvage.damage->entryOffset, strict.damage->entryOffset);
            ASSERT_LE(salvage.lostBytes, bytes.size());
            ASSERT_GE(salvage.damagedRegions, 1u);
        } else {
            ASSERT_EQ(salvage.entries, strict.entries);
        }
        // Whatever was kept before the damage is kept by the salvage too, in the same order.
        ASSERT_GE(salvage.entries.Size(), strict.entries.Size());
        for (std::size_t i = 0; i < strict.entries.Size(); ++i) {
            ASSERT_EQ(salvage.entries[i].key, strict.entries[i].key);
        }
        // A save over the bytes is refused exactly when they are damaged, and follows the rule.
        const TaggedEntries changes{{"gold", std::int32_t{round}}, {"fresh", 2.0}};
        if (strict.damage) {
            ASSERT_THROW(TaggedCodec::Rewrite(bytes, changes), TaggedFormatError);
        } else {
            ASSERT_EQ(TaggedCodec::DecodeStrict(TaggedCodec::Rewrite(bytes, changes)),
                      TaggedEntries::Rewrite(strict.entries, changes));
        }
        // What was salvaged writes back as a whole file.
        ASSERT_EQ(TaggedCodec::DecodeStrict(TaggedCodec::Encode(salvage.entries)), salvage.entries);
    }
}

}  // namespace
}  // namespace yr
