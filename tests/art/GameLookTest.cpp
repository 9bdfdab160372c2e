/*
 * Checks what the game registers with the platform's drawing code: the window icon's sprite, the
 * tween effects by state and time, and the look that an item slot's material values give it. Each
 * test fills a fresh factory or registry and then asks it by name, so nothing carries over from
 * one test to the next.
 */
#include "art/GameLook.h"

#include <gtest/gtest.h>

#include <memory>

#include "art/GameSprites.h"
#include "art/GameTweens.h"
#include "art/ItemArt.h"
#include "art/ItemMaterial.h"
#include "platform/Image.h"
#include "platform/ImageLookRegistry.h"
#include "platform/TweenRegistry.h"
#include "platform/art/SpriteFactory.h"

namespace yr {
namespace {

TEST(GameLookTest, TheWindowIconIsASmallBlueSword) {
    SpriteFactory f;
    GameSprites::Register(f, std::make_shared<ItemLooks>());
    EXPECT_EQ(f.Make(SpriteFactory::kWindowIcon),
              ItemArt::Draw({ItemKind::Sword, ItemPalette::FromIndices(5, 0), 8}, 32));
}

TEST(GameLookTest, StatesTweenAsTheScreensExpect) {
    TweenRegistry r;
    GameTweens::Register(r);
    EXPECT_FLOAT_EQ(r.Effect("Open", 0).offset.y, 40.0f);
    EXPECT_FLOAT_EQ(r.Effect("Open", 0.25).alpha, 1.0f);
    EXPECT_FLOAT_EQ(r.Effect("Close", 0.2).alpha, 0.0f);
    EXPECT_FLOAT_EQ(r.Effect("Popoff", 0.25).alpha, 1.0f);
    // Popoff is still opaque at 0.25 and has faded to nothing at 1.0, when it has moved by -45 in
    // y.
    EXPECT_FLOAT_EQ(r.Effect("Popoff", 1.0).offset.y, -45.0f);
    EXPECT_FLOAT_EQ(r.Effect("Popoff", 1.0).alpha, 0.0f);
    EXPECT_FLOAT_EQ(r.Effect("NewItemObject", 0.8).scale, 1.0f);
    EXPECT_FLOAT_EQ(r.Effect("NewItemUI", 0).scale, 0.6f);
    EXPECT_FLOAT_EQ(r.Effect("Flash", 0.2).scale, 1.25f);
    for (const char* state : {"Open", "Close", "Popoff", "NewItemObject", "NewItemUI", "Flash"})
        EXPECT_TRUE(r.Has(state)) << state;
}

TEST(GameLookTest, AnItemSlotShowsItsBlinkFrameAndNothingWhenEmpty) {
    ImageLookRegistry r;
    ItemMaterial::Register(r);
    Image slot;
    slot.sprite = "ui/slot";
    EXPECT_EQ(r.LookOf(slot).sprite, "ui/slot");
    slot.SetTexture("_NormalTex", "item/weaponSmith/2");
    slot.SetTexture("_BlinkTex", "item/weaponSmith/2/blink");
    EXPECT_EQ(r.LookOf(slot).sprite, "item/weaponSmith/2");
    EXPECT_FALSE(r.LookOf(slot).preview);
    // Both textures are already set, so the float alone must switch the slot to its blink frame.
    slot.SetFloat("_Blink", 1);
    EXPECT_EQ(r.LookOf(slot).sprite, "item/weaponSmith/2/blink");
    slot.SetFloat("_Active", 0);
    EXPECT_TRUE(r.LookOf(slot).hidden) << "an empty slot shows no faded item and no badge";
    // The badge counts from one: index 2 gives 3, on the blink id too. A sprite that is no item
    // gives 0.
    EXPECT_EQ(r.BadgeOf("item/weaponSmith/2/blink"), 3);
    EXPECT_EQ(r.BadgeOf("icon/gold"), 0);
}

}  // namespace
}  // namespace yr
