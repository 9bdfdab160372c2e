/*
 * Pins down how a save travels as one line of text: a mark, a version, a CRC-32 in hex and the
 * Base64 of zlib-packed bytes, joined by colons. The tests feed the output of SaveText::Encode
 * back to SaveText::Decode, whole, wrapped or damaged, and check which problem comes back. Save()
 * supplies a real encoded save, while LineAround() builds lines by hand around bytes that are no
 * usable save. The Base64 layer is tested on its own at the end.
 */
#include "platform/SaveText.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/Base64.h"
#include "platform/TaggedCodec.h"
#include "platform/TaggedTestSupport.h"

namespace yr {
namespace {

Bytes Save() {
    TaggedEntries entries = test::ThreeEntries();
    entries.Set("board", std::string(400, '#'));  // compresses well
    return TaggedCodec::Encode(entries);
}

// A line of this form around any bytes, with a right or wrong checksum.
std::string LineAround(const Bytes& bytes, const char* checksum = nullptr) {
    // compressBound gives the worst-case packed size, so compress2 has room even for bytes that do
    // not shrink. compress2 then overwrites size with the real length, which the resize below
    // needs to cut off the unused tail.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    Bytes packed(size);
    compress2(packed.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), 9);
    packed.resize(size);
    // Eight hex digits and the terminating NUL; %08lx pads small checksums with zeros so the field
    // keeps its width.
    char crc[9];
    snprintf(crc, sizeof crc, "%08lx", crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
    return std::string("yarrowen:1:") + (checksum ? checksum : crc) + ":" + Base64::Encode(packed);
}

TEST(SaveTextTest, ALineGivesBackTheSameBytes) {
    const Bytes save = Save();
    const std::string line = SaveText::Encode(save);
    EXPECT_EQ(line.rfind("yarrowen:1:", 0), 0u);
    EXPECT_EQ(line.find_first_of(" \n\t"), std::string::npos) << "one line";
    EXPECT_LT(line.size(), save.size()) << "compressed";
    const SaveText::Decoded decoded = SaveText::Decode(line);
    ASSERT_TRUE(decoded.Ok());
    EXPECT_EQ(decoded.bytes, save);
    // Wrapped by a mail program, with the line break pasted along.
    std::string wrapped = "  " + line + "\r\n";
    // Offset 40 counts the two leading spaces, so the break lands 38 characters into the line. The
    // mark, version and checksum take the first 20, which puts the break inside the Base64 data.
    wrapped.insert(40, "\n  ");
    EXPECT_EQ(SaveText::Decode(wrapped).bytes, save);
}

TEST(SaveTextTest, DamagedOrForeignLinesAreRefusedWithTheReason) {
    using P = SaveText::Problem;
    const std::string line = SaveText::Encode(Save());
    std::string flipped = line;
    // Picks the replacement by the character found there, so the line really changes even if it
    // already held an 'A'.
    flipped[line.size() / 2] = flipped[line.size() / 2] == 'A' ? 'B' : 'A';
    const std::string data = line.substr(20);
    const struct {
        const char* what;
        std::string text;
        P problem;
    } cases[] = {
        {"nothing", "", P::Empty},
        {"spaces", " \n ", P::Empty},
        {"a sentence", "hello there", P::Foreign},
        {"another game's line", "othergame:1:00000000:AAAA", P::Foreign},
        {"a newer version", "yarrowen:2:00000000:AAAA", P::NewerVersion},
        {"cut short", line.substr(0, line.size() - 7), P::Damaged},
        {"one character changed", flipped, P::Damaged},
        {"the checksum changed", "yarrowen:1:00000000:" + line.substr(20), P::Damaged},
        {"no data", "yarrowen:1:12345678:", P::Damaged},
        {"not base64", "yarrowen:1:12345678:!!!!", P::Damaged},
        {"a version that is no number", "yarrowen:x:12345678:AAAA", P::Damaged},
        {"a field too many", line + ":AAAA", P::Damaged},
        {"the mark alone", "yarrowen", P::Damaged},
        {"whole, but no save file", LineAround(Bytes{'h', 'i'}), P::NoGame},
        {"a save without entries", LineAround(Bytes{}), P::NoGame},
    };
    for (const auto& c : cases) {
        const SaveText::Decoded decoded = SaveText::Decode(c.text);
        EXPECT_EQ(decoded.problem, c.problem) << c.what;
        EXPECT_TRUE(decoded.bytes.empty()) << c.what;
    }
}

TEST(SaveTextTest, ALineThatWouldUnpackPastTheLargestSaveStopsThere) {
    // One byte over the limit, all zeros, so it packs very small. The refusal therefore has to
    // come from the unpacked size, not from the length of the line.
    const Bytes huge(SaveText::kMaxSaveBytes + 1, 0);
    const std::string line = LineAround(huge);
    EXPECT_LT(line.size(), 100000u) << "a small line";
    EXPECT_EQ(SaveText::Decode(line).problem, SaveText::Problem::TooLarge);
}

TEST(SaveTextTest, Base64RoundTripsEveryLengthAndRefusesWhatIsNotBase64) {
    Bytes bytes;
    // Checks lengths 0 to 7, which covers all three remainders modulo 3 and so no padding, one '='
    // and two.
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes) << n;
        bytes.push_back(static_cast<uint8_t>(250 - n * 37));
    }
    EXPECT_EQ(Base64::Encode(Bytes{'M', 'a'}), "TWE=");
    // The last case is four bytes long, so its length is fine and the two non-ASCII bytes alone
    // must get it refused.
    for (const char* bad : {"TWE", "T=E=", "TW=E", "TWE=TWE=", "TW\xC3\xA9"})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
}  // namespace yr
