/*
 * Checks how a picture's name finds its painter: aliases lead to the real name, a painter for the
 * whole name comes next, then one for the part before the slash. Names that match nothing give an
 * empty picture.
 */
#include "platform/art/SpriteFactory.h"

#include <gtest/gtest.h>

namespace yr {
namespace {

PixelBuffer Square(int side) {
    return PixelBuffer(side, side);
}

TEST(SpriteFactoryTest, PaintsByWholeNameFirstThenByPrefix) {
    SpriteFactory f;
    std::string asked;
    f.RegisterPrefix("icon", [&asked](const std::string& rest, int width, int) {
        asked = rest;
        return Square(width > 0 ? width : 8);
    });
    f.RegisterName("icon/window", [](const std::string&, int, int) { return Square(3); });
    EXPECT_EQ(f.Make("icon/gold", 5, 7).Width(), 5);
    EXPECT_EQ(asked, "gold");
    EXPECT_EQ(f.Make("icon/window").Width(), 3);
    for (const char* nothing : {"", "icon", "icon/", "/icon", "item/sword", "spoon"})
        EXPECT_TRUE(f.Make(nothing).Empty()) << nothing;
}

TEST(SpriteFactoryTest, AliasesNameTheSamePicture) {
    SpriteFactory f;
    f.RegisterPrefix("icon", [](const std::string& rest, int, int) {
        // The side is the length of the rest, so a width of 5 shows that "heart" arrived.
        return Square(static_cast<int>(rest.size()));
    });
    // Without this whole-name alias the prefix rule would turn icon_options into icon/options.
    f.RegisterAlias("icon_options", "icon/gear");
    f.RegisterAliasPrefix("icon_", "icon/");
    EXPECT_EQ(f.Canonical("icon_options"), "icon/gear");
    EXPECT_EQ(f.Canonical("icon_gold"), "icon/gold");
    EXPECT_EQ(f.Canonical("ui/slot"), "ui/slot");
    EXPECT_EQ(f.Make("icon_heart").Width(), 5);
    f.Clear();
    EXPECT_TRUE(f.Make("icon/heart").Empty());
}

}  // namespace
}  // namespace yr
