/*
 * Checks the way from a sprite id to a picture: ids are built and parsed, a catalogue is loaded
 * into the item looks, and the factory draws from those looks. The test keeps its own hold on the
 * looks it registers, so it can ask them to describe an item and compare that drawing with what
 * the factory makes for the same id.
 */
#include "art/GameSprites.h"

#include <gtest/gtest.h>

#include "art/IconArt.h"
#include "art/SpriteId.h"
#include "platform/art/SpriteFactory.h"

namespace yr {
namespace {

TEST(SpriteIdTest, ItemIdsRoundTripAndStrangeIdsAreRefused) {
    auto ref = SpriteId::ParseItem(SpriteId::Item("weaponSmith", 12, true));
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->smithy, "weaponSmith");
    EXPECT_EQ(ref->index, 12);
    EXPECT_TRUE(ref->blink);
    EXPECT_FALSE(SpriteId::ParseItem("item/weaponSmith/3")->blink);
    // Each of these breaks the form item/smithy/index in one way: a part missing or empty, a
    // negative index, letters after the number, or another prefix.
    for (const char* bad : {"item/", "item/weaponSmith", "item/weaponSmith/", "item//3",
                            "item/weaponSmith/-1", "item/weaponSmith/3x", "icon/gold", "items/a/1"})
        EXPECT_FALSE(SpriteId::ParseItem(bad)) << bad;
}

TEST(GameSpritesTest, ContentDecidesKindAndColourAndEveryIdDrawsSomething) {
    auto looks = std::make_shared<ItemLooks>();
    SmithyCatalogue catalogue;
    ItemColourWrapper blue;
    blue.colourID = ItemColour::Blue;
    blue.mainColour = Color::FromHex(0x102030);
    blue.detailColour = Color::FromHex(0x000000);
    blue.glowColour = Color::FromHex(0xFFFFFF);
    catalogue.colourWrappers.push_back(blue);
    Smithy armour;
    armour.id = "armour";
    // The last number is the variant, which Describe hands back below. The catalogue has a colour
    // wrapper for Blue alone, so the palette is checked on the cap and not on the red board.
    ItemData cap{"Cap", "", "", ItemType::Helmet, ItemColour::Blue, SecondaryColour::Gold, 0};
    ItemData board{"Board", "", "", ItemType::Shield, ItemColour::Red, SecondaryColour::Silver, 2};
    armour.shopItems = {cap, board};
    catalogue.smithies.push_back(armour);
    looks->Load(catalogue);
    const ItemLooks& l = *looks;
    SpriteFactory f;
    GameSprites::Register(f, looks);
    EXPECT_EQ(l.Describe("armour", 0).kind, ItemKind::Helmet);
    EXPECT_EQ(l.Describe("armour", 0).palette.main, Color::FromHex(0x102030));
    EXPECT_EQ(l.Describe("armour", 1).kind, ItemKind::Shield);
    EXPECT_EQ(l.Describe("armour", 1).variant, 2);
    EXPECT_EQ(l.ItemCount("armour"), 2);
    EXPECT_EQ(f.Make("item/armour/1"), ItemArt::Draw(l.Describe("armour", 1)));
    // The blink frame must be the drawn item passed through Blink, so the two cannot drift apart.
    EXPECT_EQ(f.Make("item/armour/1/blink"), ItemArt::Blink(f.Make("item/armour/1")));

    // Items the content does not describe still get pictures, and neighbours differ.
    EXPECT_NE(f.Make("item/unknown/0"), f.Make("item/unknown/1"));
    for (const char* id :
         {"icon/gold", "icon_gold", "icon_options", "ui/slot", "slot_tile", "slot_glow",
          "badge_appendix", "background/armour", "back_armour", "rune/haste", "cross", "lock"})
        EXPECT_FALSE(f.Make(id).Empty()) << id;
    EXPECT_EQ(f.Make("icon_gold"), IconArt::Draw("gold"));
    for (const char* id : {"", "spoon", "icon/spoon", "rune/spoon", "background_decor"})
        EXPECT_TRUE(f.Make(id).Empty()) << id;
}

}  // namespace
}  // namespace yr
