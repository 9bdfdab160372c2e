#include "platform/sdl/TextureLru.h"

#include <SDL.h>

namespace yr {

const TextureLru::Entry* TextureLru::Find(const std::string& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    ages_.splice(ages_.begin(), ages_, it->second.age);
    return &it->second.entry;
}

const TextureLru::Entry* TextureLru::Put(const std::string& key, Entry entry) {
    auto it = map_.find(key);
    if (it != map_.end()) {
        bytes_ -= BytesOf(it->second.entry);
        Retire(it->second.entry.texture);
        ages_.erase(it->second.age);
        map_.erase(it);
    }
    entry.serial = nextSerial_++;
    ages_.push_front(key);
    bytes_ += BytesOf(entry);
    auto& slot = map_[key];
    slot.entry = entry;
    slot.age = ages_.begin();
    Evict();
    return &map_[key].entry;
}

void TextureLru::Evict() {
    while (map_.size() > 1 && (map_.size() > maxEntries_ || bytes_ > maxBytes_)) {
        auto it = map_.find(ages_.back());
        bytes_ -= BytesOf(it->second.entry);
        Retire(it->second.entry.texture);
        map_.erase(it);
        ages_.pop_back();
    }
}

void TextureLru::Retire(SDL_Texture* texture) {
    if (texture) retired_.push_back(texture);
}

void TextureLru::ReleaseRetired() {
    for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
    retired_.clear();
}

void TextureLru::Clear() {
    ReleaseRetired();
    for (auto& [key, slot] : map_)
        if (slot.entry.texture) SDL_DestroyTexture(slot.entry.texture);
    map_.clear();
    ages_.clear();
    bytes_ = 0;
}

}  // namespace yr
