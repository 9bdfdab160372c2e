#include "art/RewardArt.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace yr
