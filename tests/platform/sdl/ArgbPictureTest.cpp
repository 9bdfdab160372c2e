#include "platform/sdl/ArgbPicture.h"

#include <gtest/gtest.h>

namespace yr {
namespace {

// Each pixel lands in the texture's byte order, and only a picture with no see-through pixel
// at all is opaque (it is then copied without blending).
TEST(ArgbPictureTest, PixelsTakeTheTexturesOrderAndOpaqueMeansEveryPixel) {
    struct Case {
        Color second;
        uint32_t argb;
        bool opaque;
    };
    const Case cases[] = {
        {Color{1.0f, 0.0f, 0.0f, 1.0f}, 0xffff0000u, true},
        {Color{0.0f, 1.0f, 0.0f, 1.0f}, 0xff00ff00u, true},
        {Color{0.0f, 0.0f, 1.0f, 1.0f}, 0xff0000ffu, true},
        {Color{0.0f, 0.0f, 1.0f, 0.0f}, 0x000000ffu, false},
        {Color{1.0f, 1.0f, 1.0f, 254.0f / 255.0f}, 0xfeffffffu, false},
    };
    for (const Case& c : cases) {
        PixelBuffer pixels(2, 1);
        pixels.Set(0, 0, Color{0.0f, 0.0f, 0.0f, 1.0f});
        pixels.Set(1, 0, c.second);
        const ArgbPicture picture = ArgbPicture::From(std::move(pixels));
        ASSERT_EQ(picture.Width(), 2);
        EXPECT_EQ(picture.Data()[0], 0xff000000u);
        EXPECT_EQ(picture.Data()[1], c.argb) << std::hex << c.argb;
        EXPECT_EQ(picture.Opaque(), c.opaque) << std::hex << c.argb;
    }
    EXPECT_TRUE(ArgbPicture::From(PixelBuffer()).Empty());
}

}  // namespace
}  // namespace yr
