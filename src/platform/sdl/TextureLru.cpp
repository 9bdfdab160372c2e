/*
 * Keeps entries by key within a count and a byte budget, and delays destroying their textures. Put
 * and Find stamp an entry through Touch; Evict and DropIdle choose by those stamps and pass
 * victims to Drop, which parks them in retired_ until ReleaseRetired.
 */
#include "platform/sdl/TextureLru.h"

#include <SDL.h>

#include <iterator>

#include "platform/sdl/IndexedPicture.h"

namespace yr {

size_t TextureLru::BytesOf(const Entry& e) {
    return e.indexed ? e.indexed->Bytes() : static_cast<size_t>(e.width) * e.height * 4;
}

const TextureLru::Entry* TextureLru::Find(const std::string& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    Touch(it->second);
    return &it->second;
}

const TextureLru::Entry* TextureLru::Put(const std::string& key, Entry entry) {
    if (auto it = map_.find(key); it != map_.end()) Drop(it);
    entry.serial = nextSerial_++;
    bytes_ += BytesOf(entry);
    Entry& kept = map_[key];
    kept = entry;
    // Stamped before Evict, so the new entry is the newest and never the one pushed out.
    Touch(kept);
    Evict();
    return &map_[key];
}

// Extracting the node keeps the entry at its address, so pointers to it hold until ReleaseRetired.
void TextureLru::Drop(std::unordered_map<std::string, Entry>::iterator it) {
    bytes_ -= BytesOf(it->second);
    retired_.push_back(map_.extract(it));
    ++dropped_;
}

// The least recently used goes first; pushing out is rare enough for a look at every entry.
void TextureLru::Evict() {
    // The last entry stays even if it alone exceeds maxBytes_.
    while (map_.size() > 1 && (map_.size() > maxEntries_ || bytes_ > maxBytes_)) {
        auto oldest = map_.begin();
        for (auto it = map_.begin(); it != map_.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        Drop(oldest);
    }
}

void TextureLru::DropIdle(double idleSeconds) {
    // A clock that has gone backwards does not block the look.
    if (now_ - lastLook_ < 1.0 && now_ >= lastLook_) return;
    lastLook_ = now_;
    for (auto it = map_.begin(); it != map_.end();) {
        auto next = std::next(it);
        if (now_ - it->second.lastSeen > idleSeconds) Drop(it);
        it = next;
    }
}

void TextureLru::ReleaseRetired() {
    for (auto& node : retired_)
        if (node.mapped().texture) SDL_DestroyTexture(node.mapped().texture);
    retired_.clear();
}

void TextureLru::Clear() {
    ReleaseRetired();
    for (auto& [key, entry] : map_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    dropped_ += map_.size();
    map_.clear();
    bytes_ = 0;
}

}  // namespace yr
