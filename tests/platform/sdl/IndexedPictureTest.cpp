// A picture kept indexed gives back exactly its pixels, any part of any row.
#include "platform/sdl/IndexedPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace yr {
namespace {

TEST(IndexedPictureTest, GivesBackEveryPartOfEveryRowAndRefusesARowOfTooManyColours) {
    // The pitch is wider than the row, so reading rows as if they were packed would pick up the 10
    // unused pixels at each end.
    const int w = 300, h = 20, pitch = 310;
    // A fixed seed gives the same picture on every run.
    std::mt19937 random(5);
    std::vector<uint32_t> pixels(static_cast<size_t>(pitch) * h);
    for (int y = 0; y < h; ++y) {
        // Runs of 1 to 9 pixels in up to 256 colours a row, the last cut by the row's end.
        const uint32_t shades = y == 0 ? 256 : 1 + random() % 200;
        for (int x = 0; x < w;) {
            const int run = 1 + static_cast<int>(random() % 9);
            // The low byte of the product is the shade itself, below 256, so different shades stay
            // different colours.
            const uint32_t colour = 0xFF000000u | (random() % shades * 0x10301u);
            for (int i = 0; i < run && x < w; ++i, ++x)
                pixels[static_cast<size_t>(y) * pitch + x] = colour;
        }
    }
    auto picture = IndexedPicture::From(pixels.data(), w, h, pitch);
    ASSERT_TRUE(picture);
    // Less than two bytes a pixel: under 12,000 here, against 24,000 for the plain pixels.
    EXPECT_LT(picture->Bytes(), static_cast<size_t>(w) * h * 2);
    std::vector<uint8_t> whole(static_cast<size_t>(w) * h * 4);
    picture->Unpack(whole.data(), w * 4);
    for (int y = 0; y < h; ++y) {
        // The unpacked copy is packed at w pixels a row, while the source still steps by pitch.
        const auto* row =
            reinterpret_cast<const uint32_t*>(whole.data()) + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) ASSERT_EQ(row[x], pixels[static_cast<size_t>(y) * pitch + x]);
        for (int from : {0, 1, 39, 150, 299}) {
            // The end is exclusive and at least one past the start, so no part is empty; from 299
            // it is always the last pixel alone.
            const int to = std::min(w, from + 1 + static_cast<int>(random() % 200));
            std::vector<uint32_t> part(static_cast<size_t>(to - from));
            picture->CopyRow(y, from, to, part.data());
            for (int x = from; x < to; ++x)
                ASSERT_EQ(part[static_cast<size_t>(x - from)],
                          pixels[static_cast<size_t>(y) * pitch + x])
                    << "row " << y << " from " << from << " at " << x;
        }
    }
    std::vector<uint32_t> noise(static_cast<size_t>(w) * h);
    // Every pixel differs, so each row holds 300 colours, more than the 256 a row above may draw
    // from, and From must give nothing back.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = 0xFF000000u | static_cast<uint32_t>(i);
    EXPECT_FALSE(IndexedPicture::From(noise.data(), w, h, w));
}

}  // namespace
}  // namespace yr
