/*
 * Checks how a board slot behaves over time: dragging, merging, swapping, paying, spawning, its
 * material, its runes and its level. Tests lay out the board through the shared fixture, whose
 * spawn timer is held back, then feed the scene's pointer or advance the clock and read the slot's
 * state. Grab leaves a drag open, so that the state in the middle of a gesture can be read before
 * Release or a cancel ends it.
 */
#include "board/CenterToObject.h"

#include <gtest/gtest.h>

#include "board/BoardTestSupport.h"
#include "board/TreatDisplay.h"
#include "foundation/SaveManager.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Outline.h"
#include "platform/Random.h"

namespace yr::test {
namespace {

class CenterToObjectTest : public BoardTest {
  protected:
    // The pointer works in canvas coordinates while slots sit in the world, so slot positions go
    // through the main camera first.
    Vec2 CanvasOf(int slot) {
        return game.GetScene().MainCamera()->WorldToCanvas(Slot(slot)->WorldPosition());
    }
    // Presses on a slot and moves past the drag threshold, without letting go.
    void Grab(int slot, Vec2 towards) {
        auto& pointer = game.GetScene().Pointer();
        Vec2 at = CanvasOf(slot);
        pointer.Press(at);
        game.Step(1);
        // Goes only half way, so the pointer is not yet at `towards` when Grab returns. A test
        // that wants a drop there must release at that point itself.
        pointer.Move(Vec2::Lerp(at, towards, 0.5f));
        game.Step(1);
    }
    void Release(Vec2 at) {
        game.GetScene().Pointer().Release(at);
        game.Step(1);
    }
    bool Glows(int slot) { return Slot(slot)->highlightBack->ActiveSelf(); }
};

TEST_F(CenterToObjectTest, DraggingAnItemOntoItsTwinMerges) {
    Lay({1, 1});
    game.Drag(0, 1);
    EXPECT_EQ(Item(0), -1);
    EXPECT_EQ(Item(1), 2);
    EXPECT_FALSE(Slot(0)->IsDragging());
}

TEST_F(CenterToObjectTest, EveryEqualItemGlowsWhileOneIsDragged) {
    Lay({4, 4, 3, 4, -1});
    Grab(0, CanvasOf(5));
    EXPECT_TRUE(Slot(0)->IsDragging());
    // The dragged slot glows along with its twins. The different item in slot 2 and the empty slot
    // 4 stay dark.
    for (int i : {0, 1, 3}) EXPECT_TRUE(Glows(i)) << i;
    for (int i : {2, 4}) EXPECT_FALSE(Glows(i)) << i;
    EXPECT_TRUE(Slot(1)->highlightOutline->visible);
    Release({5.0f, 955.0f});  // outside every slot
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Glows(i)) << i;
    EXPECT_EQ(Item(0), 4);
}

TEST_F(CenterToObjectTest, TheItemFollowsThePointerAndGlidesBackWhenDroppedNowhere) {
    Lay({2});
    Vec2 away{CanvasOf(0).x, CanvasOf(0).y + 40.0f};
    // Grab covers half the distance, so aiming 80 px below the slot leaves the pointer 40 px below
    // it, exactly at `away`. Canvas y grows downwards and world y upwards, hence the negative
    // offset in the next check.
    Grab(0, {away.x, away.y + 40.0f});
    EXPECT_NEAR(Slot(0)->mainObj->position.y, -0.4f, 1e-4f);  // 40 px down is 0.4 units
    EXPECT_EQ(Slot(0)->lastFrame, nullptr);                   // still over its own slot
    Release(away);
    EXPECT_EQ(Item(0), 2);
    // One frame after the release the glide has begun, so the offset is already below the 0.4 it
    // was dropped at.
    EXPECT_LT(Slot(0)->mainObj->position.Length(), 0.4f);
    game.Advance(1.0);
    EXPECT_LT(Slot(0)->mainObj->position.Length(), 0.01f);
}

TEST_F(CenterToObjectTest, ASlotAtRestSleepsBetweenPaymentsYetFollowsAGrabAtOnce) {
    Lay({1, 2});  // slot 0 carries the next-spawn marker, which never rests
    game.Advance(2.0);
    // Slot 1 has to be asleep here, or the grab below would not show that a sleeping slot wakes in
    // time to follow the pointer.
    ASSERT_TRUE(Slot(1)->IsAsleep());
    Vec2 away{CanvasOf(1).x, CanvasOf(1).y + 40.0f};
    Grab(1, {away.x, away.y + 40.0f});
    EXPECT_NEAR(Slot(1)->mainObj->position.y, -0.4f, 1e-4f);
    Release(away);
    game.Advance(1.0);
    EXPECT_EQ(Slot(1)->mainObj->position, Vec2{});  // settled exactly, then asleep again
    EXPECT_TRUE(Slot(1)->IsAsleep());
}

TEST_F(CenterToObjectTest, DroppingOnAnEmptySlotMovesAndOnAnotherItemSwaps) {
    Lay({2, -1, 6});
    game.Drag(0, 1);
    EXPECT_EQ(Item(0), -1);
    EXPECT_EQ(Item(1), 2);
    // Picks up the item that the first drag left in slot 1. Slot 2 holds a different one, so the
    // two change places.
    game.Drag(1, 2);
    EXPECT_EQ(Item(1), 6);
    EXPECT_EQ(Item(2), 2);
    // The item that came to the dragged slot glides in from the drop point.
    EXPECT_GT(Slot(1)->mainObj->position.Length(), 0.1f);
}

TEST_F(CenterToObjectTest, ACancelledGestureDropsNothing) {
    Lay({1, 1});
    Grab(0, CanvasOf(1));
    // Grab stopped half way, so this move brings the pointer over slot 1. Without a twin under the
    // pointer the cancel would have no merge to prevent.
    game.GetScene().Pointer().Move(CanvasOf(1));
    EXPECT_EQ(Slot(0)->lastFrame, Slot(1));
    game.GetScene().Pointer().Cancel();
    game.Step(1);
    EXPECT_EQ(Item(0), 1);
    EXPECT_EQ(Item(1), 1);
    EXPECT_FALSE(Glows(1));
}

TEST_F(CenterToObjectTest, ADragEndsEvenWhenItsSlotWasEmptiedMeanwhile) {
    Lay({1, 1});
    Grab(0, CanvasOf(1));
    Slot(0)->SetupEmpty();  // e.g. a smithy switch reloaded the board
    Release(CanvasOf(1));
    EXPECT_FALSE(Slot(0)->IsDragging());
    EXPECT_FALSE(Glows(1));
    EXPECT_EQ(Item(1), 1);
    // A fresh item in slot 0 shows that the broken-off drag left nothing behind: the next one
    // merges as usual.
    Set(0, 1);
    game.Drag(0, 1);
    EXPECT_EQ(Item(1), 2);
}

TEST_F(CenterToObjectTest, AnEmptySlotCannotBeDragged) {
    Lay({-1, 3});
    game.Drag(0, 1);
    EXPECT_EQ(Item(0), -1);
    EXPECT_EQ(Item(1), 3);
}

TEST_F(CenterToObjectTest, PaysOnItsOwnSecondWithRunesAndFortune) {
    Lay({3});
    Slot(0)->incomeMult = 1.5f;
    Slot(0)->doubleChance = 0.2f;
    // The sum of the income multiplier and the doubling chance, 1.5 + 0.2.
    EXPECT_FLOAT_EQ(Slot(0)->TotalMult(), 1.7f);
    double start = Gold();
    // Values must be queued before the payment and in the order it draws them. Item 3 pays 30,
    // times 1.5 is 45, and the roll of 0.1 lies under the chance of 0.2, so the payment doubles to
    // 90. The next roll, 0.9, loses and adds 45, for 135 in all.
    Random::QueueValues({0.5f, 0.1f});  // blink length, then the fortune roll wins
    // The extra 0.02 seconds carry the clock past the full second, so the payment falls within
    // this call.
    game.Advance(1.02);
    EXPECT_EQ(Gold(), start + 30.0 * 1.5 * 2.0);
    EXPECT_EQ(Slot(0)->itemRenderer->GetFloat("_Blink"), 1.0f);
    Random::QueueValues({0.5f, 0.9f});
    game.Advance(1.0);
    EXPECT_EQ(Gold(), start + 90.0 + 45.0);
    game.Advance(0.35);  // the blink lasts 0.1 to 0.33 seconds
    EXPECT_EQ(Slot(0)->itemRenderer->GetFloat("_Blink"), 0.0f);
}

TEST_F(CenterToObjectTest, AnEmptiedSlotKeepsItsIndexButSavesAndPaysNothing) {
    Lay({7});
    Slot(0)->SetupEmpty();
    // The index outlives the item, so only State tells whether a slot holds anything. The save
    // writes -1 for an empty slot whatever its index.
    EXPECT_EQ(Slot(0)->ItemIndex(), 7);
    EXPECT_EQ(Slot(0)->GetSaveData(), "-1");
    double start = Gold();
    game.Advance(2.0);
    EXPECT_EQ(Gold(), start);
    Set(0, 4);
    EXPECT_EQ(Slot(0)->GetSaveData(), "4");
}

TEST_F(CenterToObjectTest, TheMaterialShowsTheItemFromTheNextFrame) {
    Slot(0)->SetupAtIndex(2, false);
    Image* material = Slot(0)->itemRenderer;
    EXPECT_EQ(material->GetTexture("_NormalTex"), board->GetItemData(2).normalTex);
    EXPECT_EQ(material->GetTexture("_BlinkTex"), board->GetItemData(2).blinkTex);
    // The textures change at once, while _Active follows with the next frame.
    EXPECT_EQ(material->GetFloat("_Active"), 0.0f);
    game.Step(1);
    EXPECT_EQ(material->GetFloat("_Active"), 1.0f);
    Slot(0)->SetupEmpty();
    // The default of -1 would come back if the material had no such value, so 0 shows that it was
    // really written. An emptied slot falls back to the textures of item 0.
    EXPECT_EQ(material->GetFloat("_Active", -1.0f), 0.0f);
    EXPECT_EQ(material->GetTexture("_NormalTex"), board->GetItemData(0).normalTex);
}

TEST_F(CenterToObjectTest, ASpawnScalesInOverHalfASecond) {
    Lay({});
    ASSERT_TRUE(Slot(0)->TryAddItem(false));
    // The slot is taken by now, so a second item is refused.
    EXPECT_FALSE(Slot(0)->TryAddItem(false));
    EXPECT_TRUE(Slot(0)->scalingIn);
    EXPECT_EQ(Slot(0)->animator->State(), "ScaleIn");
    game.Advance(0.3);
    EXPECT_TRUE(Slot(0)->scalingIn);
    // 0.55 seconds in all, just past the half second. The item then rests at scale 1.25 without
    // any spin.
    game.Advance(0.25);
    EXPECT_FALSE(Slot(0)->scalingIn);
    EXPECT_EQ(Slot(0)->mainObj->scale, (Vec2{1.25f, 1.25f}));
    EXPECT_EQ(Slot(0)->spinY, 0.0f);
}

TEST_F(CenterToObjectTest, AnItemOutsideTheLineShowsAsEmpty) {
    Set(0, 3);
    // One past the highest index empties the slot, although it held item 3 a moment ago.
    Slot(0)->SetupAtIndex(board->GetMaxIndex() + 1, false);
    EXPECT_EQ(Slot(0)->State(), TileState::Empty);
    Slot(1)->SetupAtIndex(-4, true);
    EXPECT_EQ(Slot(1)->State(), TileState::Empty);
    // A saved board naming an item this smithy does not have (an edited or older save).
    SaveManager::SetString("weaponSmith", "0#99#-1#5");
    // Items are separated by # and read by position. The 99 leaves slot 1 empty without moving
    // what follows, so 5 still lands in slot 3.
    ASSERT_TRUE(board->LoadLevel());
    EXPECT_EQ(Item(0), 0);
    EXPECT_EQ(Item(1), -1);
    EXPECT_EQ(Item(3), 5);
}

TEST_F(CenterToObjectTest, RunesSaveByPositionAndShowPacked) {
    CenterToObject* slot = Slot(0);
    // The saved text has three places separated by #, each empty or holding effect|tier. So ##2|1
    // is an Uncommon Fortune rune at position 2.
    EXPECT_EQ(slot->SaveRunes(), "##");
    slot->SetRune(0, Rune(RuneEffect::Earnings, Tier::Rare));
    EXPECT_EQ(slot->SaveRunes(), "0|2##");
    slot->LoadRunes("");
    EXPECT_FALSE(slot->GetHasRune());
    slot->LoadRunes("##2|1");
    ASSERT_TRUE(slot->GetRune(2).has_value());
    EXPECT_EQ(*slot->GetRune(2), Rune(RuneEffect::Fortune, Tier::Uncommon));
    EXPECT_FALSE(slot->GetRune(3).has_value());
    EXPECT_TRUE(slot->treatDisplays[0]->GetNode()->ActiveSelf());  // packed into badge 0
    EXPECT_FALSE(slot->treatDisplays[1]->GetNode()->ActiveSelf());
    // Unreadable numbers load as 0, so x|y becomes a Common Earnings rune. The text has only two
    // places, so position 2 keeps its rune from the load before.
    slot->LoadRunes("x|y#");
    EXPECT_EQ(*slot->GetRune(0), Rune(RuneEffect::Earnings, Tier::Common));
    EXPECT_EQ(slot->SaveRunes(), "0|0##2|1");
    // Hiding the badges leaves the runes in place, as the save after the removal shows.
    board->SetShowRunes(false);
    EXPECT_FALSE(slot->treatDisplays[0]->GetNode()->ActiveSelf());
    slot->RemoveRune(0);
    EXPECT_EQ(slot->SaveRunes(), "##2|1");
}

TEST_F(CenterToObjectTest, SlotLevelsStopAtTwo) {
    CenterToObject* slot = Slot(0);
    // Upgrades past level 2 change nothing, while LoadSlotAtLevel sets the level outright, here
    // back down to 1.
    for (int i = 0; i < 4; ++i) slot->UpgradeSlotLevel();
    EXPECT_EQ(slot->SlotLevel(), 2);
    slot->LoadSlotAtLevel(1);
    EXPECT_EQ(slot->SlotLevel(), 1);
}

}  // namespace
}  // namespace yr::test
