/*
 * Checks that GIF bytes pass through the decoder in two stages. Decode gives the frame count and
 * delays, or nothing when the bytes are no clip, and the pictures are made later by calling
 * decodePictures on the result. The shipped clips are read from the content folder, while the
 * colour test encodes its own frames with GifWriter and compares what comes back.
 */
#include "platform/sdl/SdlClipDecoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "art/GifWriter.h"
#include "art/HouseClips.h"

namespace yr {
namespace {

// A file that cannot be opened raises no error here and gives no bytes, so the caller learns of a
// missing clip from the failed decode, which prints the clip's name.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(SdlClipDecoderTest, TheShippedClipsDecodeWithEveryFrameAndItsDelay) {
    for (const std::string& name : HouseClips::Names()) {
        auto clip = SdlClipDecoder().Decode(
            ReadFile(std::string(YARROWEN_SOURCE_CONTENT_DIR) + "/clips/" + name + ".gif"));
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->FrameCount(), HouseClips::kFrames);
        EXPECT_FLOAT_EQ(clip->frameSeconds[0], 0.1f);
        EXPECT_TRUE(clip->frames.empty());  // the pictures wait until the clip is played
        ASSERT_TRUE(clip->decodePictures);
        const std::vector<PixelBuffer> pictures = clip->decodePictures();
        ASSERT_EQ(pictures.size(), static_cast<size_t>(HouseClips::kFrames));
        EXPECT_EQ(pictures[0].Width(), HouseClips::kSize);
    }
}

TEST(SdlClipDecoderTest, WrittenPixelsComeBackInTheirColour) {
    PixelBuffer frame(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            frame.Set(x, y, x < 20 ? Color{1, 0, 0, 1} : Color{0, 0.6f, 1, 1});
    auto clip = SdlClipDecoder().Decode(GifWriter::Encode({frame, frame}, 10));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->FrameCount(), 2);
    const std::vector<PixelBuffer> frames = clip->decodePictures();
    ASSERT_EQ(frames.size(), 2u);
    // The second frame is the one read, so a later frame identical to the first must still come
    // back as a full picture. Both points lie well inside their halves, which meet at x = 20.
    const Color left = frames[1].At(3, 3), right = frames[1].At(30, 20);
    EXPECT_NEAR(left.r, 1.0f, 0.01f);
    EXPECT_NEAR(left.g, 0.0f, 0.01f);
    EXPECT_NEAR(right.g, 0.6f, 0.01f);
    EXPECT_NEAR(right.b, 1.0f, 0.01f);
}

TEST(SdlClipDecoderTest, BytesThatAreNoClipGiveNothing) {
    EXPECT_FALSE(SdlClipDecoder().Decode("<html>404</html>"));
    EXPECT_FALSE(SdlClipDecoder().Decode(""));
}

}  // namespace
}  // namespace yr
