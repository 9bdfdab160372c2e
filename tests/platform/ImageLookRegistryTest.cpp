/*
 * Takes one registry through its states in order, empty, with a chooser and a badge function, with
 * the chooser replaced, and cleared, so each check depends on the steps before it.
 */
#include "platform/ImageLookRegistry.h"

#include <gtest/gtest.h>

#include "platform/Image.h"

namespace yr {
namespace {

TEST(ImageLookRegistryTest, ImagesShowTheirSpriteUnlessAChooserDecides) {
    ImageLookRegistry r;
    Image plain;
    plain.sprite = "icon/gold";
    EXPECT_EQ(r.LookOf(plain).sprite, "icon/gold");
    EXPECT_EQ(r.BadgeOf("icon/gold"), 0);

    r.RegisterChooser("tex", [](const Image& image, ImageLook& look) {
        look.sprite = "wrong";  // a chooser that does not decide leaves no trace
        if (image.GetTexture("_Tex").empty()) return false;
        look = {image.GetTexture("_Tex"), true};
        return true;
    });
    r.SetBadge([](const std::string& sprite) { return sprite == "a" ? 7 : 0; });
    Image textured;
    textured.SetTexture("_Tex", "a");
    EXPECT_EQ(r.LookOf(plain).sprite, "icon/gold");
    EXPECT_EQ(r.LookOf(textured).sprite, "a");
    EXPECT_TRUE(r.LookOf(textured).preview);
    EXPECT_EQ(r.BadgeOf("a"), 7);

    // The same key replaces the earlier chooser. The textured image then falls back to its own
    // sprite, which was never set; had the old chooser stayed, "a" would still come back.
    r.RegisterChooser("tex", [](const Image&, ImageLook&) { return false; });
    EXPECT_EQ(r.LookOf(textured).sprite, "");
    r.Clear();
    EXPECT_EQ(r.BadgeOf("a"), 0);
}

}  // namespace
}  // namespace yr
