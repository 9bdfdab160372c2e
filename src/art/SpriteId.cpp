/*
 * Builds item ids and takes them apart again; ParseItem undoes Item, with After cutting off the
 * leading word.
 */
#include "art/SpriteId.h"

#include <charconv>

namespace yr {

std::string SpriteId::Item(const std::string& smithy, int index, bool blink) {
    return "item/" + smithy + "/" + std::to_string(index) + (blink ? "/blink" : "");
}

std::optional<std::string> SpriteId::After(const std::string& id, const std::string& prefix) {
    // The length test comes first, so the slash test stays within the string; a bare "item/" gives
    // nothing.
    if (id.size() <= prefix.size() + 1 || id.compare(0, prefix.size(), prefix) != 0 ||
        id[prefix.size()] != '/')
        return std::nullopt;
    return id.substr(prefix.size() + 1);
}

std::optional<SpriteId::ItemRef> SpriteId::ParseItem(const std::string& id) {
    auto rest = After(id, "item");
    if (!rest) return std::nullopt;
    ItemRef ref;
    std::string tail = *rest;
    const std::string blink = "/blink";
    // The blink ending goes first, so that the last slash left is the one before the index:
    // "a/b/3/blink" gives smithy "a/b" and index 3.
    if (tail.size() > blink.size() &&
        tail.compare(tail.size() - blink.size(), blink.size(), blink) == 0) {
        ref.blink = true;
        tail.resize(tail.size() - blink.size());
    }
    size_t slash = tail.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == tail.size()) return std::nullopt;
    ref.smithy = tail.substr(0, slash);
    const char* b = tail.data() + slash + 1;
    const char* e = tail.data() + tail.size();
    auto [p, ec] = std::from_chars(b, e, ref.index);
    // A tail such as "3x" stops short of the end and fails, as does "-1".
    if (ec != std::errc() || p != e || ref.index < 0) return std::nullopt;
    return ref;
}

}  // namespace yr
