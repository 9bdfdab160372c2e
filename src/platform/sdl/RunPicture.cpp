/*
 * Encodes a picture as runs of one colour per row and fills pixels back from them. From builds the
 * arrays in one pass; CopyRow finds a row's runs through rowStart_, and Unpack calls it row by
 * row.
 */
#include "platform/sdl/RunPicture.h"

#include <algorithm>

namespace yr {

std::shared_ptr<const RunPicture> RunPicture::From(const uint32_t* pixels, int width, int height,
                                                   int pitch, double share) {
    // Run ends are kept in 16 bits, so a width above 65535 cannot be held.
    if (width <= 0 || height <= 0 || width > 0xFFFF) return nullptr;
    auto out = std::make_shared<RunPicture>();
    out->width_ = width;
    out->height_ = height;
    out->rowStart_.reserve(static_cast<size_t>(height) + 1);
    const double limit = share * 4.0 * width * height;
    for (int y = 0; y < height; ++y) {
        out->rowStart_.push_back(static_cast<uint32_t>(out->ends_.size()));
        const uint32_t* row = pixels + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width;) {
            const uint32_t colour = row[x];
            int end = x + 1;
            while (end < width && row[end] == colour) ++end;
            out->ends_.push_back(static_cast<uint16_t>(end));
            out->colours_.push_back(colour);
            x = end;
        }
        // Checked after each row to give up early; Bytes counts capacity, so room reserved but
        // unused weighs too.
        if (static_cast<double>(out->Bytes()) > limit) return nullptr;
    }
    // Closes the last row: CopyRow reads the start of row y + 1.
    out->rowStart_.push_back(static_cast<uint32_t>(out->ends_.size()));
    out->ends_.shrink_to_fit();
    out->colours_.shrink_to_fit();
    return out;
}

size_t RunPicture::Bytes() const {
    return rowStart_.capacity() * sizeof(uint32_t) + ends_.capacity() * sizeof(uint16_t) +
           colours_.capacity() * sizeof(uint32_t);
}

// Needs 0 <= from and to <= width_, since nothing is clipped; an empty range writes nothing. With
// ends 3, 5, 6, the range [3, 6) starts at the run ending at 5 and fills 2 pixels, then 1.
void RunPicture::CopyRow(int y, int from, int to, uint32_t* out) const {
    const auto first = ends_.begin() + rowStart_[static_cast<size_t>(y)];
    const auto last = ends_.begin() + rowStart_[static_cast<size_t>(y) + 1];
    // The first run that ends after `from`.
    auto run = std::upper_bound(first, last, static_cast<uint16_t>(from));
    for (int x = from; x < to; ++run) {
        const int end = std::min<int>(*run, to);
        std::fill(out, out + (end - x), colours_[static_cast<size_t>(run - ends_.begin())]);
        out += end - x;
        x = end;
    }
}

void RunPicture::Unpack(uint8_t* out, int pitch) const {
    for (int y = 0; y < height_; ++y)
        CopyRow(y, 0, width_, reinterpret_cast<uint32_t*>(out + static_cast<size_t>(y) * pitch));
}

}  // namespace yr
