/*
 * Keeps the entries in a vector, which holds the order, and beside it an index from key to
 * position that answers lookups. Both change together in Set, Add and Clear; since entries are not
 * removed singly or reordered, a stored position stays right.
 */
#include "platform/TaggedEntries.h"

namespace yr {

TaggedEntries::TaggedEntries(std::initializer_list<TaggedEntry> entries) {
    for (const TaggedEntry& entry : entries) Set(entry.key, entry.value);
}

void TaggedEntries::Set(std::string key, TaggedValue value) {
    if (auto it = index_.find(key); it != index_.end()) {
        entries_[it->second].value = std::move(value);
        return;
    }
    index_.emplace(key, entries_.size());
    entries_.push_back({std::move(key), std::move(value)});
}

bool TaggedEntries::Add(std::string key, TaggedValue value) {
    if (Contains(key)) return false;
    index_.emplace(key, entries_.size());
    entries_.push_back({std::move(key), std::move(value)});
    return true;
}

const TaggedValue* TaggedEntries::Find(std::string_view key) const {
    auto it = index_.find(key);
    // Points into the vector, so it is good only until the next append or Clear.
    return it == index_.end() ? nullptr : &entries_[it->second].value;
}

void TaggedEntries::Clear() {
    entries_.clear();
    index_.clear();
}

TaggedEntries TaggedEntries::Rewrite(const TaggedEntries& previous,
                                     const TaggedEntries& changesInOrder) {
    TaggedEntries result = changesInOrder;
    // Add refuses a key that is already there, so the changed value wins over the earlier one.
    for (const TaggedEntry& entry : previous) result.Add(entry.key, entry.value);
    return result;
}

bool operator==(const TaggedEntries& a, const TaggedEntries& b) {
    if (a.Size() != b.Size()) return false;
    for (std::size_t i = 0; i < a.Size(); ++i) {
        if (a[i].key != b[i].key || !SameBits(a[i].value, b[i].value)) return false;
    }
    return true;
}

}  // namespace yr
