// A picture kept as runs gives back exactly its pixels, any part of any row.
#include "platform/sdl/RunPicture.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace yr {
namespace {

TEST(RunPictureTest, GivesBackEveryPartOfEveryRowAndRefusesWhatWouldNotBeSmaller) {
    // The pitch is ten pixels wider than the picture, so code that stepped rows by width would
    // read the wrong pixels from row 1 on.
    const int w = 300, h = 20, pitch = 310;
    // A fixed seed gives the same runs and cuts each time, so a failure can be repeated.
    std::mt19937 random(5);
    std::vector<uint32_t> pixels(static_cast<size_t>(pitch) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w;) {  // runs of 1 to 40 pixels, the last cut by the row's end
            const int run = 1 + static_cast<int>(random() % 40);
            const uint32_t colour = 0xFF000000u | (random() & 0xFFFFFF);
            for (int i = 0; i < run && x < w; ++i, ++x)
                pixels[static_cast<size_t>(y) * pitch + x] = colour;
        }
    auto runs = RunPicture::From(pixels.data(), w, h, pitch, 0.5);
    ASSERT_TRUE(runs);
    // One byte a pixel: 6000 bytes at most, against 24000 for the plain 32-bit pixels.
    EXPECT_LT(runs->Bytes(), static_cast<size_t>(w) * h);
    std::vector<uint8_t> whole(static_cast<size_t>(w) * h * 4);
    // The row stride here is in bytes, 1200, while From takes its pitch in pixels.
    runs->Unpack(whole.data(), w * 4);
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(whole.data()) + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) ASSERT_EQ(row[x], pixels[static_cast<size_t>(y) * pitch + x]);
        for (int from : {0, 1, 39, 150, 299}) {
            // The end is exclusive and held to the row: from 150, a draw of 180 gives 331, cut to
            // 300; from 299 leaves one pixel.
            const int to = std::min(w, from + 1 + static_cast<int>(random() % 200));
            std::vector<uint32_t> part(static_cast<size_t>(to - from));
            runs->CopyRow(y, from, to, part.data());
            for (int x = from; x < to; ++x)
                ASSERT_EQ(part[static_cast<size_t>(x - from)],
                          pixels[static_cast<size_t>(y) * pitch + x])
                    << "row " << y << " from " << from << " at " << x;
        }
    }
    // Neighbouring pixels almost never match here, so runs save nothing and From must give back an
    // empty result.
    std::vector<uint32_t> noise(static_cast<size_t>(w) * h);
    for (uint32_t& p : noise) p = 0xFF000000u | (random() & 0xFFFFFF);
    EXPECT_FALSE(RunPicture::From(noise.data(), w, h, w, 0.5));
}

}  // namespace
}  // namespace yr
