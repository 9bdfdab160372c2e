/*
 * Turns keyed values into the bytes of a save file and back. Writing goes through AppendEntry,
 * which sizes the value first because the entry length stands ahead of it. Reading goes through
 * EntryParser, which checks one entry in three steps that share a position; Decode and Salvage
 * loop over it to collect values, while Scan runs it without copying values for Validate and
 * Rewrite. The next entry is found only from the size of the one before, so after damage its start
 * is unknown, and only Salvage searches for it.
 */
#include "platform/TaggedCodec.h"

#include <fmt/format.h>

#include <algorithm>

#include <cstring>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include "platform/BitCast.h"
#include "platform/TaggedFormatError.h"

namespace yr {

namespace {

constexpr std::uint8_t kEntryMarker = 0x7E;
constexpr std::uint8_t kSingleValueMarker = 0xFF;
constexpr std::uint8_t kTerminator = 0x7B;
constexpr std::size_t kMaxLeb128Bytes = 5;  // a 32-bit length
// The entry length is stored as a signed 32-bit number, so 2147483647 is the largest size that
// reads back as non-negative; key and text lengths keep the same limit.
constexpr std::size_t kMaxLength = std::numeric_limits<std::int32_t>::max();

// Writes seven bits a byte, lowest first, with the top bit set on all but the last: 300 becomes
// 0xAC 0x02. Zero still takes one byte.
void PutLeb128(Bytes& out, std::uint32_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

// Must count the very bytes PutLeb128 writes, since the entry length is built from it: 127 takes
// 1, 128 takes 2.
std::size_t Leb128Size(std::uint32_t value) {
    std::size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

template <typename T>
void PutLittleEndian(Bytes& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Checks no bounds: the caller must already know that sizeof(T) bytes lie at `at`.
template <typename T>
T GetLittleEndian(ByteView bytes, std::size_t at) {
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(bytes[at + i]) << (8 * i);
    return value;
}

std::uint32_t CheckedLength(std::size_t size) {
    if (size > kMaxLength) throw std::length_error("tagged entry too large to store");
    return static_cast<std::uint32_t>(size);
}

// Has to give the number of bytes PutValue writes, because AppendEntry stores the length before
// the value. The text "abc" gives 1 length byte + 3 = 4.
std::size_t ValueSize(const TaggedValue& value) {
    switch (KindOf(value)) {
        case TaggedKind::Int:
        case TaggedKind::Float:
            return 4;
        case TaggedKind::Double:
            return 8;
        case TaggedKind::Text: {
            const std::size_t size = std::get<std::string>(value).size();
            return Leb128Size(CheckedLength(size)) + size;
        }
    }
    return 0;
}

void PutValue(Bytes& out, const TaggedValue& value) {
    switch (KindOf(value)) {
        case TaggedKind::Int:
            PutLittleEndian(out, static_cast<std::uint32_t>(std::get<std::int32_t>(value)));
            break;
        case TaggedKind::Float:
            PutLittleEndian(out, BitCast<std::uint32_t>(std::get<float>(value)));
            break;
        case TaggedKind::Double:
            PutLittleEndian(out, BitCast<std::uint64_t>(std::get<double>(value)));
            break;
        case TaggedKind::Text: {
            const std::string& text = std::get<std::string>(value);
            PutLeb128(out, CheckedLength(text.size()));
            out.insert(out.end(), text.begin(), text.end());
            break;
        }
    }
}

enum class LebStatus { Ok, Truncated, Overflow };

// `size` is the count of bytes used, which the caller adds to its position; `value` counts only
// when the status is Ok.
struct Leb128 {
    LebStatus status = LebStatus::Truncated;
    std::uint32_t value = 0;
    std::size_t size = 0;
};

// Reads an unsigned LEB128 length from [at, end); longer than five bytes or above the
// largest signed 32-bit number is an overflow.
Leb128 ReadLeb128(ByteView bytes, std::size_t at, std::size_t end) {
    // Five bytes carry 35 bits, so the sum is built in 64 bits and compared with the limit before
    // it is narrowed.
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < kMaxLeb128Bytes; ++i) {
        if (at + i >= end) return {LebStatus::Truncated, 0, i};
        const std::uint8_t byte = bytes[at + i];
        value |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) {
            if (value > kMaxLength) return {LebStatus::Overflow, 0, i + 1};
            return {LebStatus::Ok, static_cast<std::uint32_t>(value), i + 1};
        }
    }
    return {LebStatus::Overflow, 0, kMaxLeb128Bytes};
}

// Makes a key fit for an error message: control bytes, quotes and backslashes become \xNN, so a
// newline shows as \x0A, and a key over 60 bytes is cut and marked with dots.
std::string Quoted(std::string_view key) {
    constexpr std::size_t kShown = 60;
    std::string out = "\"";
    for (std::size_t i = 0; i < key.size() && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') {
            out += fmt::format("\\x{:02X}", c);
        } else {
            out += static_cast<char>(c);
        }
    }
    if (key.size() > kShown) out += "...";
    return out + "\"";
}

// `key` is a view into the parsed bytes and lives no longer than they do; `value` is left alone
// when the parser only checks.
struct ParsedEntry {
    std::string_view key;
    TaggedValue value;
    std::size_t size = 0;
};

// Reads one entry starting at `start`, staying inside `bytes`.
class EntryParser {
  public:
    // Without `readValue` the value is checked but not copied out.
    EntryParser(ByteView bytes, std::size_t start, bool readValue = true)
        : bytes_(bytes), start_(start), readValue_(readValue) {}

    // The steps must run in this order, each starting where the one before left pos_. `damage` is
    // written only on failure, when `entry` may already be partly filled.
    bool Parse(ParsedEntry& entry, TaggedDamage& damage) {
        damage_ = &damage;
        return ParseKey(entry) && ParseLength() && ParseValue(entry);
    }

  private:
    bool Fail(std::size_t at, std::string what) {
        *damage_ = {at, start_, std::move(what)};
        return false;
    }

    // Needs start_ to be inside the bytes, which each caller's loop condition or search hit
    // ensures.
    bool ParseKey(ParsedEntry& entry) {
        const std::size_t n = bytes_.size();
        if (bytes_[start_] != kEntryMarker) {
            return Fail(start_,
                        fmt::format("expected entry marker 0x7E, found 0x{:02X}", bytes_[start_]));
        }
        pos_ = start_ + 1;
        const Leb128 length = ReadLeb128(bytes_, pos_, n);
        if (length.status == LebStatus::Truncated) {
            return Fail(pos_, "file ends inside the key length");
        }
        if (length.status == LebStatus::Overflow) return Fail(pos_, "key length is not a length");
        pos_ += length.size;
        // Compared with what is left rather than by adding to pos_, so that no length can wrap the
        // sum round. The length was read inside the bytes, so n - pos_ cannot go below zero.
        if (length.value > n - pos_) {
            return Fail(pos_,
                        fmt::format("key of {} bytes runs past the end of the file", length.value));
        }
        entry.key = {reinterpret_cast<const char*>(bytes_.data()) + pos_, length.value};
        pos_ += length.value;
        return true;
    }

    bool ParseLength() {
        const std::size_t left = bytes_.size() - pos_;
        // Checked first, as both the four-byte read and the `left - 4` below depend on it.
        if (left < 4) return Fail(pos_, "file ends inside the entry length");
        lengthAt_ = pos_;
        length_ = static_cast<std::int32_t>(GetLittleEndian<std::uint32_t>(bytes_, pos_));
        pos_ += 4;
        if (length_ < 0) return Fail(lengthAt_, fmt::format("negative entry length {}", length_));
        if (static_cast<std::size_t>(length_) > left - 4) {
            return Fail(lengthAt_, fmt::format("entry length {} runs past the end of the file "
                                               "({} bytes left)",
                                               length_, left - 4));
        }
        end_ = pos_ + static_cast<std::size_t>(length_);
        return true;
    }

    bool ParseValue(ParsedEntry& entry) {
        constexpr std::size_t kFraming = 1 + 4 + 1;  // marker, kind key, terminator
        // Six bytes are enough for reading the marker, the kind key and the terminator below
        // without leaving the entry; the value's own size is checked once it is measured.
        if (end_ - pos_ < kFraming) {
            return Fail(lengthAt_,
                        fmt::format("entry length {} is too short for a value", length_));
        }
        if (bytes_[pos_] != kSingleValueMarker) {
            return Fail(pos_, fmt::format("expected single-value marker 0xFF, found 0x{:02X}",
                                          bytes_[pos_]));
        }
        const std::uint32_t kindKey = GetLittleEndian<std::uint32_t>(bytes_, pos_ + 1);
        const std::optional<TaggedKind> kind = KindFromKey(kindKey);
        if (!kind) return Fail(pos_ + 1, fmt::format("unknown kind key 0x{:08X}", kindKey));
        const std::size_t valueAt = pos_ + 5;
        std::size_t valueSize = 0;
        std::size_t textAt = 0;
        if (!MeasureValue(*kind, valueAt, valueSize, textAt)) return false;
        // This equality is what bounds a number's value, as MeasureValue reports its size without
        // looking at end_. An Int must have length 6 + 4 = 10, a Double 14, and the text "abc" 6 +
        // 1 + 3 = 10.
        const std::size_t contentSize = kFraming + valueSize;
        if (contentSize != static_cast<std::size_t>(length_)) {
            return Fail(lengthAt_, fmt::format("entry length {} does not match its contents "
                                               "({} bytes)",
                                               length_, contentSize));
        }
        const std::size_t terminatorAt = end_ - 1;
        if (bytes_[terminatorAt] != kTerminator) {
            return Fail(terminatorAt, fmt::format("expected terminator 0x7B, found 0x{:02X}",
                                                  bytes_[terminatorAt]));
        }
        if (readValue_) entry.value = ReadValue(*kind, valueAt, textAt, valueSize);
        entry.size = end_ - start_;
        return true;
    }

    // Finds the value's size; a text must fit inside the entry before its terminator.
    bool MeasureValue(TaggedKind kind, std::size_t at, std::size_t& size, std::size_t& textAt) {
        if (kind != TaggedKind::Text) {
            size = kind == TaggedKind::Double ? 8 : 4;
            return true;
        }
        // The last byte is kept out, so neither the text nor its length can take in the
        // terminator.
        const std::size_t limit = end_ - 1;
        const Leb128 length = ReadLeb128(bytes_, at, limit);
        if (length.status == LebStatus::Truncated) {
            return Fail(at, fmt::format("text length runs past entry length {}", length_));
        }
        if (length.status == LebStatus::Overflow) return Fail(at, "text length is not a length");
        textAt = at + length.size;
        if (length.value > limit - textAt) {
            return Fail(at, fmt::format("text of {} bytes runs past entry length {}", length.value,
                                        length_));
        }
        size = length.size + length.value;
        return true;
    }

    TaggedValue ReadValue(TaggedKind kind, std::size_t at, std::size_t textAt,
                          std::size_t size) const {
        switch (kind) {
            case TaggedKind::Int:
                return static_cast<std::int32_t>(GetLittleEndian<std::uint32_t>(bytes_, at));
            case TaggedKind::Float:
                return BitCast<float>(GetLittleEndian<std::uint32_t>(bytes_, at));
            case TaggedKind::Double:
                return BitCast<double>(GetLittleEndian<std::uint64_t>(bytes_, at));
            case TaggedKind::Text:
                return std::string(reinterpret_cast<const char*>(bytes_.data()) + textAt,
                                   size - (textAt - at));
        }
        return 0;
    }

    ByteView bytes_;
    std::size_t start_;
    bool readValue_;
    std::size_t pos_ = 0;
    // Kept so that a length found wrong only later is still reported at its own offset.
    std::size_t lengthAt_ = 0;
    std::int32_t length_ = 0;
    std::size_t end_ = 0;
    TaggedDamage* damage_ = nullptr;
};

bool ParseEntry(ByteView bytes, std::size_t start, ParsedEntry& entry, TaggedDamage& damage) {
    return EntryParser(bytes, start).Parse(entry, damage);
}

struct ScannedEntry {
    std::string_view key;
    TaggedSpan span;
};

// Finds the key and byte range of every entry without copying values out; stops at damage.
std::optional<TaggedDamage> Scan(ByteView bytes, std::vector<ScannedEntry>& scanned) {
    constexpr std::size_t kSmallestEntry = 16;
    std::unordered_set<std::string_view> seen;
    seen.reserve(std::min<std::size_t>(bytes.size() / kSmallestEntry, 1 << 16));
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        ParsedEntry entry;
        TaggedDamage damage;
        if (!EntryParser(bytes, pos, false).Parse(entry, damage)) return damage;
        if (!seen.insert(entry.key).second) {
            return TaggedDamage{pos, pos, "repeated key " + Quoted(entry.key)};
        }
        scanned.push_back({entry.key, {pos, entry.size}});
        pos += entry.size;
    }
    return std::nullopt;
}

// The first offset at or after `from` where a whole entry with a new key starts.
std::size_t FindNextEntry(ByteView bytes, std::size_t from, const TaggedEntries& kept) {
    const auto* data = bytes.data();
    while (from < bytes.size()) {
        // Jumps straight to the next marker byte. The same byte may also stand inside a key, a
        // length or a value, so a hit counts only if a whole entry parses there.
        const void* hit = std::memchr(data + from, kEntryMarker, bytes.size() - from);
        if (hit == nullptr) break;
        const std::size_t at = static_cast<const std::uint8_t*>(hit) - data;
        ParsedEntry entry;
        TaggedDamage ignored;
        const bool whole = EntryParser(bytes, at, false).Parse(entry, ignored);
        // A kept key is passed over here, so that Salvage can add the entry at the returned offset
        // at once.
        if (whole && !kept.Contains(entry.key)) return at;
        from = at + 1;
    }
    return bytes.size();
}

}  // namespace

// The key "a" with the Int 5 gives 0x7E, 0x01, 0x61, the length 0x0A 0x00 0x00 0x00, 0xFF, four
// bytes of kind key, 0x05 0x00 0x00 0x00 and 0x7B: 17 bytes, of which the length counts 10. A size
// over the limit throws, with `out` already partly extended.
void TaggedCodec::AppendEntry(Bytes& out, std::string_view key, const TaggedValue& value) {
    out.push_back(kEntryMarker);
    PutLeb128(out, CheckedLength(key.size()));
    out.insert(out.end(), key.begin(), key.end());
    PutLittleEndian(out, CheckedLength(1 + 4 + ValueSize(value) + 1));
    out.push_back(kSingleValueMarker);
    PutLittleEndian(out, KindKey(KindOf(value)));
    PutValue(out, value);
    out.push_back(kTerminator);
}

Bytes TaggedCodec::Encode(const TaggedEntries& entries) {
    Bytes out;
    for (const TaggedEntry& entry : entries) AppendEntry(out, entry.key, entry.value);
    return out;
}

// Adds an entry and its span together, so spans[i] belongs to entries[i]. After damage both hold
// what came before it; an empty input yields no entries and no damage.
TaggedDecoded TaggedCodec::Decode(ByteView bytes) {
    TaggedDecoded out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        ParsedEntry entry;
        TaggedDamage damage;
        if (!ParseEntry(bytes, pos, entry, damage)) {
            out.damage = std::move(damage);
            break;
        }
        if (!out.entries.Add(std::string(entry.key), std::move(entry.value))) {
            out.damage = TaggedDamage{pos, pos, "repeated key " + Quoted(entry.key)};
            break;
        }
        out.spans.push_back({pos, entry.size});
        pos += entry.size;
    }
    return out;
}

TaggedEntries TaggedCodec::DecodeStrict(ByteView bytes) {
    TaggedDecoded decoded = Decode(bytes);
    if (decoded.damage) {
        throw TaggedFormatError(decoded.damage->offset, decoded.damage->entryOffset,
                                decoded.damage->what);
    }
    return std::move(decoded.entries);
}

std::optional<TaggedDamage> TaggedCodec::Validate(ByteView bytes) {
    std::vector<ScannedEntry> scanned;
    return Scan(bytes, scanned);
}

// Each round keeps an entry or skips a stretch, and both move pos forward, so the loop ends. With
// three 17-byte entries and the second one's marker broken, the search starts at 18 and finds 34:
// one region, 17 lost bytes, provided no whole entry starts inside the stretch.
TaggedSalvage TaggedCodec::Salvage(ByteView bytes) {
    TaggedSalvage out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        ParsedEntry entry;
        TaggedDamage damage;
        const bool parsed = ParseEntry(bytes, pos, entry, damage);
        // A key kept before makes Add refuse, which sends even a well-formed entry down the damage
        // path.
        if (parsed && out.entries.Add(std::string(entry.key), std::move(entry.value))) {
            pos += entry.size;
            continue;
        }
        if (parsed) damage = {pos, pos, "repeated key " + Quoted(entry.key)};
        if (!out.damage) out.damage = std::move(damage);
        const std::size_t next = FindNextEntry(bytes, pos + 1, out.entries);
        ++out.damagedRegions;
        out.lostBytes += next - pos;
        pos = next;
    }
    return out;
}

// A file holding a, b, c with the changes c, a becomes c, a, b.
Bytes TaggedCodec::Rewrite(ByteView previousFile, const TaggedEntries& changesInOrder) {
    std::vector<ScannedEntry> previous;
    // Scanning comes first, so a damaged file throws before any output is built, and entries
    // behind the damage are not silently dropped.
    if (const std::optional<TaggedDamage> damage = Scan(previousFile, previous)) {
        throw TaggedFormatError(damage->offset, damage->entryOffset, damage->what);
    }
    Bytes out = Encode(changesInOrder);
    out.reserve(out.size() + previousFile.size());
    for (const ScannedEntry& entry : previous) {
        if (changesInOrder.Contains(entry.key)) continue;
        const auto from = previousFile.begin() + static_cast<std::ptrdiff_t>(entry.span.offset);
        // Copied raw instead of decoded and encoded again, so even a length written in more bytes
        // than it needs stays as it was.
        out.insert(out.end(), from, from + static_cast<std::ptrdiff_t>(entry.span.size));
    }
    return out;
}

}  // namespace yr
