/*
 * Checks drawn pictures by their pixels: rune symbols and box pictures must cover enough of their
 * square and differ within their set, and rune symbols must also be nearly grey. Runes come
 * straight from RuneArt::Draw, boxes from a SpriteFactory that GameSprites::Register has to fill
 * first. A new picture is compared with those already collected, so every pair in a set is
 * compared once. Ids outside the known set must give an empty picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "art/BoxArt.h"
#include "art/GameSprites.h"
#include "art/ItemLooks.h"
#include "art/RuneArt.h"
#include "platform/art/SpriteFactory.h"

namespace yr {
namespace {

// The largest difference between the channels of any opaque pixel: 0 for pure greys.
float Colourfulness(const PixelBuffer& picture) {
    float most = 0.0f;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            // Pixels below half opacity are skipped, so a faint edge cannot raise the result. A
            // picture with no opaque pixel gives 0.
            if (picture.AlphaAt(x, y) < 128) continue;
            Color c = picture.At(x, y);
            // A pixel of (0.50, 0.52, 0.49) has a spread of 0.03, which would fail the tests'
            // limit of 0.02.
            most = std::max(most, std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}));
        }
    return most;
}

TEST(TreatArtTest, RuneSymbolsAreDistinctGreysForTheTierTint) {
    std::vector<PixelBuffer> symbols;
    for (const char* effect : {"earnings", "haste", "fortune"}) {
        PixelBuffer symbol = RuneArt::Draw(effect);
        // This also rules out an empty picture, which would pass the grey check below with 0.
        EXPECT_GT(symbol.OpaqueCount(), RuneArt::kSize * RuneArt::kSize / 3) << effect;
        EXPECT_LT(Colourfulness(symbol), 0.02f) << effect;  // a tint multiplies in unchanged
        for (const PixelBuffer& other : symbols) EXPECT_NE(symbol, other) << effect;
        symbols.push_back(symbol);
    }
    EXPECT_TRUE(RuneArt::Draw("spoon").Empty());
}

TEST(TreatArtTest, EachTierMarksTheSymbolWithAShapeOfItsOwn) {
    // Colour is never the only sign of a tier: the marks differ where the tint is ignored.
    const PixelBuffer plain = RuneArt::Draw("haste");
    std::vector<PixelBuffer> marked;
    for (int tier = 0; tier < 5; ++tier) {
        PixelBuffer symbol = RuneArt::Draw("haste/" + std::to_string(tier));
        EXPECT_NE(symbol, plain) << tier;
        EXPECT_LT(Colourfulness(symbol), 0.02f) << tier;
        for (const PixelBuffer& other : marked) EXPECT_NE(symbol, other) << tier;
        marked.push_back(symbol);
    }
    // Tiers run from 0 to 4, so 5 is the first one past the end.
    for (const char* id : {"haste/5", "haste/", "haste/x", "spoon/1"})
        EXPECT_TRUE(RuneArt::Draw(id).Empty()) << id;
}

TEST(TreatArtTest, EveryBoxTierHasItsOwnPicture) {
    SpriteFactory factory;
    GameSprites::Register(factory, std::make_shared<ItemLooks>());
    std::vector<PixelBuffer> boxes;
    for (int tier = 0; tier < BoxArt::kTiers; ++tier) {
        PixelBuffer box = factory.Make("box/" + std::to_string(tier));
        EXPECT_GT(box.OpaqueCount(), BoxArt::kSize * BoxArt::kSize / 3) << tier;
        for (const PixelBuffer& other : boxes) EXPECT_NE(box, other) << tier;
        boxes.push_back(box);
    }
    for (const char* id : {"box/5", "box/-1", "box/x", "box/"})
        EXPECT_TRUE(factory.Make(id).Empty()) << id;
}

}  // namespace
}  // namespace yr
