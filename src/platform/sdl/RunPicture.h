#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace yr {

// An opaque picture kept as runs of one colour along each row. The wall the size of the window
// is a few dozen bricks a row: held so it takes a tenth of its pixels' memory, and a part of
// it is drawn by filling, which is as fast as copying it.
class RunPicture {
  public:
    // The runs of an ARGB picture (`pitch` in pixels), or null when they would take more than
    // `share` of its pixels' bytes.
    static std::shared_ptr<const RunPicture> From(const uint32_t* pixels, int width, int height,
                                                  int pitch, double share);

    int Width() const { return width_; }
    int Height() const { return height_; }
    size_t Bytes() const;
    // Pixels [from, to) of row `y` into `out`, which is where pixel `from` goes.
    void CopyRow(int y, int from, int to, uint32_t* out) const;
    // The whole picture into `out`, `pitch` bytes a row.
    void Unpack(uint8_t* out, int pitch) const;

  private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> rowStart_;  // each row's first run; one more for the end
    std::vector<uint16_t> ends_;      // where each run ends in its row
    std::vector<uint32_t> colours_;
};

}  // namespace yr
