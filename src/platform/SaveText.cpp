/*
 * Turns a save into one line of text and back: mark, version, checksum in hex and Base64 of the
 * compressed bytes, parted by colons. Decode checks the fields from left to right and unpacks only
 * when they are well formed. The checksum covers the uncompressed save, so it is compared last,
 * before the content itself is examined.
 */
#include "platform/SaveText.h"

#include <fmt/format.h>
#include <zlib.h>

#include <cctype>
#include <charconv>

#include "platform/Base64.h"
#include "platform/TaggedCodec.h"

namespace yr {
namespace {

uint32_t Crc32(ByteView bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB a call; a save is far smaller.
    return static_cast<uint32_t>(crc32(crc, bytes.data(), static_cast<uInt>(bytes.size())));
}

Bytes Compress(ByteView bytes) {
    // This is the worst-case size, so the buffer cannot be too small; compress2 then sets size to
    // the length really used.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    Bytes out(size);
    if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("the save could not be compressed");
    out.resize(size);
    return out;
}

// Inflates in steps, so that a small line that would unpack to gigabytes stops at the limit.
SaveText::Problem Inflate(ByteView packed, Bytes& out) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return SaveText::Problem::Damaged;
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    unsigned char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Checked after each chunk, so the output passes the limit by at most 16384 bytes before
        // unpacking stops.
        if (out.size() > SaveText::kMaxSaveBytes) {
            inflateEnd(&stream);
            return SaveText::Problem::TooLarge;
        }
        // The input is used up while the chunk still has room, so the stream was cut short and no
        // further call could add anything.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) break;
    }
    // Bytes left over after the end of the stream count as damage too.
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return whole ? SaveText::Problem::None : SaveText::Problem::Damaged;
}

std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t colon = text.find(':', start);
        // Without another colon the length runs past the end and substr cuts it there. "a:b" gives
        // "a" and "b", "a:" gives "a" and an empty field, so there is always a first field.
        fields.push_back(text.substr(start, colon - start));
        if (colon == std::string_view::npos) return fields;
        start = colon + 1;
    }
}

}  // namespace

std::string SaveText::Encode(ByteView save) {
    return fmt::format("{}:{}:{:08x}:{}", kMark, kVersion, Crc32(save),
                       Base64::Encode(Compress(save)));
}

SaveText::Decoded SaveText::Decode(std::string_view text) {
    std::string line;
    // White space is dropped everywhere, so a line that was wrapped or indented on its way still
    // decodes.
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) line += c;
    Decoded result;
    auto fail = [&result](Problem problem) {
        // Unpacking may have stopped halfway; a failed result carries no partial bytes.
        result.bytes.clear();
        result.problem = problem;
        return result;
    };
    if (line.empty()) return fail(Problem::Empty);
    // The fields are views into line, which must stay unchanged while they are used.
    const std::vector<std::string_view> fields = Fields(line);
    if (fields[0] != kMark) return fail(Problem::Foreign);
    if (fields.size() < 2) return fail(Problem::Damaged);
    int version = 0;
    const auto [end, ec] =
        std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), version);
    if (ec != std::errc() || end != fields[1].data() + fields[1].size() || version < 1)
        return fail(Problem::Damaged);
    // Tested before the field count, so that a newer layout with other fields is reported as newer
    // and not as damaged.
    if (version > kVersion) return fail(Problem::NewerVersion);
    if (fields.size() != 4 || fields[2].size() != 8) return fail(Problem::Damaged);
    uint32_t checksum = 0;
    const auto [crcEnd, crcError] =
        std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), checksum, 16);
    // The whole field must be hex digits; from_chars alone would accept a valid beginning.
    if (crcError != std::errc() || crcEnd != fields[2].data() + fields[2].size())
        return fail(Problem::Damaged);
    const std::optional<Bytes> packed = Base64::Decode(fields[3]);
    if (!packed || packed->empty()) return fail(Problem::Damaged);
    if (const Problem problem = Inflate(*packed, result.bytes); problem != Problem::None)
        return fail(problem);
    if (Crc32(result.bytes) != checksum) return fail(Problem::Damaged);
    // The bytes are intact at this point, but they must also pass validation and hold at least one
    // entry. Decoding is tried only when Validate reports nothing.
    if (TaggedCodec::Validate(result.bytes) || TaggedCodec::Decode(result.bytes).entries.Empty())
        return fail(Problem::NoGame);
    return result;
}

}  // namespace yr
