/*
 * Reads how long each frame of a GIF lasts without decoding pixels: it steps from block to block
 * and adds one entry to frameSeconds per image. A delay holds for the images after it until
 * another replaces it. A wrong header, an unknown block, a missing end or a file with no image
 * gives null.
 */
#include "platform/ClipDecoder.h"

namespace yr {

namespace {

// Walks the blocks of a GIF: header, screen descriptor, then extensions and images.
class GifWalker {
  public:
    explicit GifWalker(const std::string& b) : b_(b) {}

    std::shared_ptr<Clip> Walk() {
        if (b_.size() < 13 || (b_.compare(0, 6, "GIF89a") != 0 && b_.compare(0, 6, "GIF87a") != 0))
            return nullptr;
        pos_ = 10;
        const int flags = Byte();
        pos_ = 13;
        // The top bit announces a colour table of 3 bytes per entry; low bits of 7 mean 256
        // entries, so 768 bytes are skipped.
        if (flags & 0x80) pos_ += 3u * (1u << ((flags & 7) + 1));
        auto clip = std::make_shared<Clip>();
        float delay = 0.1f;
        while (pos_ < b_.size()) {
            const int kind = Byte();
            if (kind == 0x3B) return clip->FrameCount() > 0 ? clip : nullptr;
            if (kind == 0x21) {
                const int label = Byte();
                if (label == 0xF9 && pos_ + 5 < b_.size()) {
                    // Only peeks, leaving pos_ on the length byte that SkipSubBlocks expects. The
                    // delay is in hundredths, low byte first: 10 and 0 give 0.1 s.
                    const int d = static_cast<unsigned char>(b_[pos_ + 2]) |
                                  (static_cast<unsigned char>(b_[pos_ + 3]) << 8);
                    delay = d > 1 ? d / 100.0f : 0.1f;  // browsers' floor for tiny delays
                }
                if (!SkipSubBlocks()) return nullptr;
            } else if (kind == 0x2C) {
                if (pos_ + 9 > b_.size()) return nullptr;
                const int imageFlags = static_cast<unsigned char>(b_[pos_ + 8]);
                pos_ += 9;
                if (imageFlags & 0x80) pos_ += 3u * (1u << ((imageFlags & 7) + 1));
                ++pos_;  // LZW code size
                if (!SkipSubBlocks()) return nullptr;
                clip->frameSeconds.push_back(delay);
            } else {
                return nullptr;
            }
        }
        return nullptr;  // cut off before its end
    }

  private:
    // Past the end it yields the end marker instead of reading outside the string.
    int Byte() { return pos_ < b_.size() ? static_cast<unsigned char>(b_[pos_++]) : 0x3B; }
    bool SkipSubBlocks() {
        while (pos_ < b_.size()) {
            const int n = static_cast<unsigned char>(b_[pos_++]);
            if (n == 0) return true;
            // May jump past the end; the loop test then stops the walk and false is returned.
            pos_ += n;
        }
        return false;
    }
    const std::string& b_;
    size_t pos_ = 0;
};

}  // namespace

std::shared_ptr<Clip> GifTimingDecoder::Decode(const std::string& bytes) {
    return GifWalker(bytes).Walk();
}

}  // namespace yr
