#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/TaggedValue.h"

namespace yr {

struct TaggedEntry {
    std::string key;
    TaggedValue value;
};

// An ordered list of keyed values with one entry per key: keeps the order in which keys were
// first added (the order a save file is written in) and finds a key without a scan.
class TaggedEntries {
  public:
    TaggedEntries() = default;
    TaggedEntries(std::initializer_list<TaggedEntry> entries);

    // Replaces the value of a present key where it stands; appends a new key at the end.
    void Set(std::string key, TaggedValue value);
    // Appends a new key; returns false and changes nothing when the key is already present.
    bool Add(std::string key, TaggedValue value);

    const TaggedValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    void Clear();

    const TaggedEntry& operator[](std::size_t i) const { return entries_[i]; }
    std::vector<TaggedEntry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<TaggedEntry>::const_iterator end() const { return entries_.end(); }

    // The save rule: the changed entries first, in the order given, then every entry of the
    // earlier list whose key was not changed, in its earlier order and unchanged.
    static TaggedEntries Rewrite(const TaggedEntries& previous,
                                 const TaggedEntries& changesInOrder);

    // Same keys in the same order with bit-identical values.
    friend bool operator==(const TaggedEntries& a, const TaggedEntries& b);

  private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };

    std::vector<TaggedEntry> entries_;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

}  // namespace yr
