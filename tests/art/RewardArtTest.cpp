#include "art/RewardArt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "art/GameSprites.h"
#include "art/ItemLooks.h"
#include "platform/art/SpriteFactory.h"

namespace yr {
namespace {

TEST(RewardArtTest, EveryPictureIsDrawnAndReachedByItsSpriteId) {
    SpriteFactory factory;
    GameSprites::Register(factory, std::make_shared<ItemLooks>());
    for (const std::string& name : RewardArt::Names()) {
        PixelBuffer picture = factory.Make("reward/" + name);
        EXPECT_GT(picture.OpaqueCount(), picture.Width() * picture.Width() / 8) << name;
    }
    EXPECT_EQ(factory.Make("reward/wheel").Width(), RewardArt::kWheelSize);
    EXPECT_TRUE(RewardArt::Draw("spoon").Empty());
}

// The wheel turns inside its square picture: what it draws lies within the circle the square
// holds, so that no corner of the square cuts its rim at any angle.
TEST(RewardArtTest, TheWholeWheelLiesWithinTheCircleItTurnsIn) {
    SpriteFactory factory;
    GameSprites::Register(factory, std::make_shared<ItemLooks>());
    const PixelBuffer wheel = factory.Make("reward/wheel");
    const float centre = wheel.Width() / 2.0f, edge = centre - 1.0f;
    int outside = 0;
    for (int y = 0; y < wheel.Height(); ++y)
        for (int x = 0; x < wheel.Width(); ++x)
            if (std::hypot(x + 0.5f - centre, y + 0.5f - centre) > edge && wheel.AlphaAt(x, y) > 0)
                ++outside;
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace yr
