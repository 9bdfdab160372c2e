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
    for (const char* bad : {"item/", "item/weaponSmith", "item/weaponSmith/", "item//3",
                            "item/weaponSmith/-1", "item/weaponSmith/3x", "icon/gold", "items/a/1"})
        EXPECT_FALSE(SpriteId::ParseItem(bad)) << bad;
}

TEST(GameSpritesTest, ContentDecidesKindAndColourAndEveryIdDrawsSomething) {
    auto looks = std::make_shared<ItemLooks>();
    looks->LoadSmithies(nlohmann::json::parse(R"({
        "colours": [{"id": "Blue", "main": "#102030", "detail": "#000000", "glow": "#FFFFFF"}],
        "smithies": [{"id": "armour", "items": [
            {"name": "Cap", "kind": "helmet", "colour": "Blue", "banding": "Gold"},
            {"name": "Board", "kind": "shield", "colour": "Red", "banding": "Silver", "variant": 2}]}]})"));
    const ItemLooks& l = *looks;
    SpriteFactory f;
    GameSprites::Register(f, looks);
    EXPECT_EQ(l.Describe("armour", 0).kind, ItemKind::Helmet);
    EXPECT_EQ(l.Describe("armour", 0).palette.main, Color::FromHex(0x102030));
    EXPECT_EQ(l.Describe("armour", 1).kind, ItemKind::Shield);
    EXPECT_EQ(l.Describe("armour", 1).variant, 2);
    EXPECT_EQ(l.ItemCount("armour"), 2);
    EXPECT_EQ(f.Make("item/armour/1"), ItemArt::Draw(l.Describe("armour", 1)));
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

TEST(GameSpritesTest, MalformedContentIsIgnoredNotFatal) {
    auto looks = std::make_shared<ItemLooks>();
    SpriteFactory f;
    GameSprites::Register(f, looks);
    for (const char* doc : {R"([])", R"({"smithies": 3})", R"({"smithies": [{"items": []}, 7]})",
                            R"({"smithies": [{"id": "a", "items": [5, {"kind": 3}]}]})",
                            R"({"colours": [{"id": "Red", "main": "#zz"}], "smithies": []})"})
        EXPECT_NO_THROW(looks->LoadSmithies(nlohmann::json::parse(doc))) << doc;
    EXPECT_FALSE(f.Make("item/a/1").Empty());
}

}  // namespace
}  // namespace yr
