/*
 * Checks icons, interface shapes and smithy walls by properties of their pixels, with no stored
 * pictures: enough of the area is opaque, no two icons are alike, and a wall has no holes. A name
 * that nobody draws must give an empty picture.
 */
#include "art/IconArt.h"

#include <gtest/gtest.h>

#include "art/BackgroundArt.h"
#include "art/UiArt.h"

namespace yr {
namespace {

TEST(IconArtTest, EveryIconTheButtonsNeedIsDrawnAndDistinct) {
    for (const char* name :
         {"gold", "gem", "heart", "gear", "upgrade", "shops", "library", "close", "play", "ad",
          "box", "wheel", "calendar", "trophy", "vault", "rune", "boost"})
        EXPECT_TRUE(IconArt::Has(name)) << name;
    // The comparison runs over Names() and not over the list above, so an icon added there is
    // compared too.
    const auto& names = IconArt::Names();
    std::vector<PixelBuffer> icons;
    for (const auto& name : names) {
        icons.push_back(IconArt::Draw(name));
        EXPECT_GT(icons.back().OpaqueCount(), IconArt::kSize * IconArt::kSize / 8) << name;
        // The new icon is already the last element, so j stops one short of it. Comparing with the
        // earlier ones covers each pair once, and names[j] belongs to icons[j] because both grow
        // in the same order.
        for (size_t j = 0; j + 1 < icons.size(); ++j)
            EXPECT_NE(icons.back(), icons[j]) << name << " looks like " << names[j];
    }
    EXPECT_TRUE(IconArt::Draw("spoon").Empty());
}

TEST(IconArtTest, UiShapesAndSmithyBackgrounds) {
    for (const char* name : {"slot", "glow", "ring", "circle", "badge", "cross", "level"})
        EXPECT_GT(UiArt::Draw(name).OpaqueCount(), 0) << name;
    EXPECT_TRUE(UiArt::Draw("spoon").Empty());

    PixelBuffer first = BackgroundArt::Draw(0);
    EXPECT_EQ(first.Width(), BackgroundArt::kWidth);
    EXPECT_EQ(first.OpaqueCount(), BackgroundArt::kWidth * BackgroundArt::kHeight);  // no holes
    for (int theme = 1; theme < 5; ++theme) EXPECT_NE(BackgroundArt::Draw(theme), first) << theme;
}

// A wall for a window wider than the game has more bricks at its sides; its middle is the
// game's own wall, so the board does not shift against the bricks behind it.
TEST(IconArtTest, AWideWallHasTheGamesWallInItsMiddle) {
    const int width = BackgroundArt::kWidth, height = BackgroundArt::kHeight, side = 100;
    PixelBuffer narrow = BackgroundArt::Draw(2, width, height);
    PixelBuffer wide = BackgroundArt::Draw(2, width + 2 * side, height);
    EXPECT_EQ(wide.OpaqueCount(), wide.Width() * height);
    int differing = 0;
    // The extra 200 columns are split evenly, so column x of the narrow wall must be column x +
    // 100 of the wide one.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) differing += wide.At(x + side, y) != narrow.At(x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace yr
