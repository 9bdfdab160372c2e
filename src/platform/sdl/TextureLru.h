#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Texture;

namespace yr {

class IndexedPicture;

// Textures by key, least recently used first out once either bound is passed, so that a
// cache fed ever-new keys stays within its budget. A texture pushed out stays alive until
// ReleaseRetired, because the frame being recorded may still play it (its entry too). An entry is
// used when it is found, or touched by a frame that draws it again without looking it up.
class TextureLru {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t serial =
            0;  // unique per texture made, so that a reused address is not the same picture
        mutable uint64_t lastUsed = 0;
        mutable double lastSeen = 0.0;  // seconds, when it was last used
        // A software renderer's texture: where its ARGB pixels stay for as long as it lives,
        // read by the window to draw it itself, and whether it is drawn without blending.
        const uint8_t* pixels = nullptr;
        int pitch = 0;
        bool opaque = false;
        // Of a blended picture, each row's longest run of solid pixels (first << 16 | end):
        // there it hides whatever lies under it. Empty: not known.
        std::vector<uint32_t> solidRuns;
        // A large opaque picture the software window draws itself is kept indexed instead of
        // as a texture; the renderer is given a texture of it only for what the window leaves
        // to it.
        std::shared_ptr<const IndexedPicture> indexed;
        // Where its pixels are not clear (x, y, w, h; w < 0: not known): a copy of it at its
        // own size changes no pixel outside.
        int inkX = 0, inkY = 0, inkW = -1, inkH = -1;
        bool Drawable() const { return texture || indexed; }
    };

    TextureLru(size_t maxEntries, size_t maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}
    ~TextureLru() { Clear(); }
    TextureLru(const TextureLru&) = delete;
    TextureLru& operator=(const TextureLru&) = delete;

    // The entry, marked as just used; nullptr when absent.
    const Entry* Find(const std::string& key);
    // Takes ownership of the texture (nullptr is remembered as "nothing to draw").
    const Entry* Put(const std::string& key, Entry entry);
    // Marks an entry found earlier as just used; it must still be in its cache (no entry has
    // been dropped since it was found: see Dropped).
    static void Touch(const Entry& entry) {
        entry.lastUsed = ++clock_;
        entry.lastSeen = now_;
    }
    // The time (seconds, any steady clock) of the frame being drawn, that uses are stamped
    // with.
    static void SetNow(double seconds) { now_ = seconds; }
    // Pushes out what no frame has used for `idleSeconds`: a counter's old values, a closed
    // screen's pictures. Looks at most once a second.
    void DropIdle(double idleSeconds);
    void Clear();
    // Destroys the textures pushed out since the last call (once their frame has been played).
    void ReleaseRetired();

    size_t Count() const { return map_.size(); }
    size_t Bytes() const { return bytes_; }
    size_t MaxEntries() const { return maxEntries_; }
    // How many entries have left the cache so far (pushed out or replaced): while it stays the
    // same, every entry found before is still there.
    uint64_t Dropped() const { return dropped_; }

  private:
    static size_t BytesOf(const Entry& e);
    void Evict();
    void Drop(std::unordered_map<std::string, Entry>::iterator it);

    size_t maxEntries_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    uint64_t dropped_ = 0;
    std::unordered_map<std::string, Entry> map_;
    // Pushed out with their entries, which the frame's commands may still point to.
    std::vector<std::unordered_map<std::string, Entry>::node_type> retired_;
    static inline uint64_t nextSerial_ = 1;
    static inline uint64_t clock_ = 0;
    static inline double now_ = 0.0;
    double lastLook_ = 0.0;
};

}  // namespace yr
