/*
 * Checks drawn items by measuring them: how much of the square they fill, how far their outlines
 * differ and how bright they are. Helpers turn pictures into such numbers and draw one picture of
 * each kind at a given tier, so a drawing may change as long as it keeps these margins. Reading a
 * kind from its name or number is checked as well.
 */
#include "art/ItemArt.h"

#include <gtest/gtest.h>

#include <vector>

namespace yr {
namespace {

// Share of pixels whose opacity differs clearly between two pictures of one size.
double ShapeDifference(const PixelBuffer& a, const PixelBuffer& b) {
    // Each comparison adds 0 or 1, so the sum counts pixels. A step in alpha of 64 or less is
    // ignored, so a slightly softer edge is no other shape.
    int differ = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            differ += std::abs(a.AlphaAt(x, y) - b.AlphaAt(x, y)) > 64;
    return static_cast<double>(differ) / (a.Width() * a.Height());
}

// Weighted by alpha, so a transparent pixel adds nothing whatever colour it holds. This is a total
// and not a mean: compare it only between pictures with the same outline.
double Brightness(const PixelBuffer& p) {
    double sum = 0;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) {
            Color c = p.At(x, y);
            sum += (c.r + c.g + c.b) * c.a;
        }
    return sum;
}

std::vector<PixelBuffer> EveryKind(int tier) {
    std::vector<PixelBuffer> out;
    for (int k = 0; k < ItemArt::kKindCount; ++k)
        out.push_back(
            ItemArt::Draw({static_cast<ItemKind>(k), ItemPalette::FromIndices(0, 0), tier}));
    return out;
}

TEST(ItemArtTest, EveryKindIsAFilledPictureOfItsOwnShape) {
    auto pictures = EveryKind(0);
    const int area = ItemArt::kSize * ItemArt::kSize;
    for (int k = 0; k < ItemArt::kKindCount; ++k) {
        SCOPED_TRACE(ItemArt::KindName(static_cast<ItemKind>(k)));
        EXPECT_EQ(pictures[k].Width(), ItemArt::kSize);
        EXPECT_GT(pictures[k].OpaqueCount(), area / 12);
        EXPECT_LT(pictures[k].OpaqueCount(), area * 9 / 10);  // a picture, not a filled square
        // Looking back at earlier kinds only compares each pair once; more than 3 percent of the
        // pixels must differ.
        for (int j = 0; j < k; ++j)
            EXPECT_GT(ShapeDifference(pictures[k], pictures[j]), 0.03)
                << "looks like " << ItemArt::KindName(static_cast<ItemKind>(j));
    }
}

TEST(ItemArtTest, ColoursTiersAndVariantsChangeThePicture) {
    ItemDescription base{ItemKind::Sword, ItemPalette::FromIndices(0, 0), 0};
    PixelBuffer plain = ItemArt::Draw(base);
    ItemDescription blue = base;
    blue.palette = ItemPalette::FromIndices(5, 1);
    ItemDescription high = base;
    high.tier = 25;
    ItemDescription shaped = base;
    shaped.variant = 1;
    // Each of these differs from base in a single field, so an equal picture would mean that Draw
    // ignores that field.
    for (const ItemDescription& other : {blue, high, shaped})
        EXPECT_NE(ItemArt::Draw(other), plain);
    EXPECT_EQ(ItemArt::Draw(base), plain) << "the same description paints the same picture";
}

TEST(ItemArtTest, BlinkFrameIsBrighterWithTheSameOutline) {
    for (const PixelBuffer& normal : EveryKind(3)) {
        PixelBuffer blink = ItemArt::Blink(normal);
        EXPECT_GT(Brightness(blink), Brightness(normal) * 1.15);
        // Exact equality holds here, since a count of zero divided by the area is exactly 0.0.
        EXPECT_EQ(ShapeDifference(blink, normal), 0.0);
    }
}

TEST(ItemArtTest, KindsParseByNameOrNumber) {
    for (int k = 0; k < ItemArt::kKindCount; ++k) {
        ItemKind parsed = ItemKind::Hat;
        ASSERT_TRUE(ItemArt::ParseKind(ItemArt::KindName(static_cast<ItemKind>(k)), parsed));
        EXPECT_EQ(static_cast<int>(parsed), k);
    }
    ItemKind kind;
    EXPECT_TRUE(ItemArt::ParseKind("Shield", kind));
    EXPECT_EQ(kind, ItemKind::Shield);
    // A number is taken as the enum's own value, so 4 is Bow, while 12 names no kind.
    EXPECT_TRUE(ItemArt::ParseKind("4", kind));
    EXPECT_EQ(kind, ItemKind::Bow);
    EXPECT_FALSE(ItemArt::ParseKind("spoon", kind));
    EXPECT_FALSE(ItemArt::ParseKind("12", kind));
}

}  // namespace
}  // namespace yr
