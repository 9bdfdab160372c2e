/*
 * Encodes clips as GIF and decodes them again, to check that frame count and timing survive and
 * that damaged or foreign data gives no clip.
 */
#include "art/GifWriter.h"

#include <gtest/gtest.h>

#include "art/HouseClips.h"
#include "platform/ClipDecoder.h"

namespace yr {
namespace {

TEST(GifWriterTest, TheHouseClipsReadBackWithTheirFrameCountAndTiming) {
    for (const std::string& name : HouseClips::Names()) {
        auto clip = GifTimingDecoder().Decode(
            GifWriter::Encode(HouseClips::Paint(name), HouseClips::kDelayCs));
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->FrameCount(), HouseClips::kFrames);
        // GIF counts delays in hundredths of a second, so 0.1 s is a delay of 10.
        EXPECT_FLOAT_EQ(clip->frameSeconds.back(), 0.1f);
    }
}

TEST(GifWriterTest, ACutOffOrForeignFileIsNoClip) {
    const std::string whole = GifWriter::Encode({PixelBuffer(8, 8)}, 10);
    EXPECT_TRUE(GifTimingDecoder().Decode(whole));
    EXPECT_FALSE(GifTimingDecoder().Decode(whole.substr(0, whole.size() / 2)));
    EXPECT_FALSE(GifTimingDecoder().Decode("not a gif at all"));
}

}  // namespace
}  // namespace yr
