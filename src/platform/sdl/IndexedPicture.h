#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace yr {

// An opaque picture kept as one byte a pixel, each an index into its row's own colours. The wall
// at the size of a large window has a few dozen shades a row: held so, it takes a quarter of its
// pixels' memory, and a part of it is drawn by looking its pixels up, about as fast as copying.
class IndexedPicture {
  public:
    // The picture of ARGB pixels (`pitch` in pixels), or null when a row has more than 256
    // colours.
    static std::shared_ptr<const IndexedPicture> From(const uint32_t* pixels, int width, int height,
                                                      int pitch);

    int Width() const { return width_; }
    int Height() const { return height_; }
    size_t Bytes() const;
    // Pixels [from, to) of row `y` into `out`, which is where pixel `from` goes.
    void CopyRow(int y, int from, int to, uint32_t* out) const;
    // The whole picture into `out`, `pitch` bytes a row.
    void Unpack(uint8_t* out, int pitch) const;

  private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> indices_;
    std::vector<uint32_t> colours_;     // each row's, one row after another
    std::vector<uint32_t> rowColours_;  // where each row's colours start
};

}  // namespace yr
