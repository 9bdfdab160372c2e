#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Texture;

namespace yr {

// Textures by key, least recently used first out once either bound is passed, so that a
// cache fed ever-new keys stays within its budget. A texture pushed out stays alive until
// ReleaseRetired, because the frame being recorded may still play it.
class TextureLru {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t serial =
            0;  // unique per texture made, so that a reused address is not the same picture
    };

    TextureLru(size_t maxEntries, size_t maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}
    ~TextureLru() { Clear(); }
    TextureLru(const TextureLru&) = delete;
    TextureLru& operator=(const TextureLru&) = delete;

    // The entry, marked as just used; nullptr when absent.
    const Entry* Find(const std::string& key);
    // Takes ownership of the texture (nullptr is remembered as "nothing to draw").
    const Entry* Put(const std::string& key, Entry entry);
    void Clear();
    // Destroys the textures pushed out since the last call (once their frame has been played).
    void ReleaseRetired();

    size_t Count() const { return map_.size(); }
    size_t Bytes() const { return bytes_; }
    size_t MaxEntries() const { return maxEntries_; }

  private:
    struct Slot {
        Entry entry;
        std::list<std::string>::iterator age;
    };
    static size_t BytesOf(const Entry& e) { return static_cast<size_t>(e.width) * e.height * 4; }
    void Evict();
    void Retire(SDL_Texture* texture);

    size_t maxEntries_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    std::list<std::string> ages_;  // most recent first
    std::unordered_map<std::string, Slot> map_;
    std::vector<SDL_Texture*> retired_;
    static inline uint64_t nextSerial_ = 1;
};

}  // namespace yr
