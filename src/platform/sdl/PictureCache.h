#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/art/PixelBuffer.h"

namespace yr {

// Painted pictures kept in the data folder between starts: the first frames of a start paint
// some 30 pictures (the wall twice), tens of milliseconds of a core that reading them back
// spares. The folder is named after what the pictures are painted from, the art's source and
// the content, so that a change paints them anew; a file that is cut short or fails its
// checksum is painted anew too. Pictures are kept per size, so a window of a new size keeps
// more: past a bound, those least recently used go when the folder is opened. Pictures are
// written as they are, or packed where the folder costs more to read than to unpack (the
// browser reads its whole storage before the game starts); either kind is read. Safe to use
// from several threads at once.
class PictureCache {
  public:
    static constexpr uintmax_t kMaxBytes = 64u << 20;
    enum class Packing { kNone, kPacked };

    PictureCache() = default;  // keeps nothing
    PictureCache(const std::string& dataDir, const std::string& version,
                 uintmax_t maxBytes = kMaxBytes, Packing packing = Packing::kNone);

    bool Load(const std::string& key, PixelBuffer& out) const;
    // Whether a picture is kept under the key (not whether it is whole).
    bool Has(const std::string& key) const;
    void Store(const std::string& key, const PixelBuffer& pixels) const;
    // The pictures the last start's first frame drew (or under another list's name, its
    // texts), so that the next start can read them before its window is open.
    static constexpr const char* kPictures = "first-frame";
    static constexpr const char* kTexts = "first-frame-texts";
    std::vector<std::string> FirstFrameKeys(const char* list = kPictures) const;
    void NoteFirstFrame(const std::vector<std::string>& keys, const char* list = kPictures) const;

  private:
    std::string PathOf(const std::string& key) const;
    void KeepWithin(uintmax_t maxBytes) const;

    std::string folder_;
    Packing packing_ = Packing::kNone;
};

}  // namespace yr
