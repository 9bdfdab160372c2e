#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bytes.h"
#include "platform/TaggedEntries.h"

namespace yr {

// Where reading stopped being sure of the bytes.
struct TaggedDamage {
    std::size_t offset = 0;       // the byte at which the problem was found
    std::size_t entryOffset = 0;  // first byte of the entry that holds it
    std::string what;             // what is wrong, e.g. "negative entry length -3"
};

// Byte range of one entry inside a file.
struct TaggedSpan {
    std::size_t offset = 0;
    std::size_t size = 0;
};

// Result of a strict read: the entries before the first damage, each with its byte range,
// and the damage if the bytes are not a whole tagged file.
struct TaggedDecoded {
    TaggedEntries entries;
    std::vector<TaggedSpan> spans;
    std::optional<TaggedDamage> damage;
};

// Result of a salvaging read.
struct TaggedSalvage {
    TaggedEntries entries;               // every entry that could be read, in file order
    std::optional<TaggedDamage> damage;  // the first damage, if any
    std::size_t damagedRegions = 0;      // stretches of unreadable bytes
    std::size_t lostBytes = 0;           // bytes in those stretches

    bool Damaged() const { return damage.has_value(); }
};

// Encodes and decodes the tagged entry format of the save files. A file is a sequence of
// entries with no header: 0x7E, key length (LEB128) and key bytes, a signed 32-bit entry length
// counting the bytes after it, 0xFF, the kind key, the value, 0x7B. Numbers are little-endian.
// Readers never read outside the given bytes and take time linear in their size.
class TaggedCodec {
  public:
    static Bytes Encode(const TaggedEntries& entries);
    static void AppendEntry(Bytes& out, std::string_view key, const TaggedValue& value);

    // Reads entries until the end or the first damage. A repeated key counts as damage.
    static TaggedDecoded Decode(ByteView bytes);
    // Every byte must belong to an entry; otherwise throws TaggedFormatError.
    static TaggedEntries DecodeStrict(ByteView bytes);
    // Nothing when every byte is accounted for; else where and what is wrong.
    static std::optional<TaggedDamage> Validate(ByteView bytes);

    // Keeps every entry before the first damage, then looks past the damage for the next
    // whole, well-formed entry and goes on from there. A key already kept is not taken again.
    static TaggedSalvage Salvage(ByteView bytes);

    // The bytes of a save that writes `changesInOrder` over the file `previousFile`: the
    // changes first, then every earlier entry with another key, copied byte for byte.
    // Throws TaggedFormatError if `previousFile` is damaged.
    static Bytes Rewrite(ByteView previousFile, const TaggedEntries& changesInOrder);
};

}  // namespace yr
