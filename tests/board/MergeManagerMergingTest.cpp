/*
 * Drops, slides and clean-up merges are played on a test board, and the tests then read back the
 * items, statistics, sounds, vault gems and effects they leave. A test lays items by slot number,
 * with -1 for an empty slot, and then merges directly, through the timed MergeItems routine or
 * through ResolveMerge. Direct merges take effect at once, while slides and screens need the game
 * clock to be stepped before their result can be read.
 */
#include <gtest/gtest.h>

#include "board/BoardTestSupport.h"
#include "board/MergeSlides.h"
#include "board/NewItemDisplay.h"
#include "foundation/SaveManager.h"
#include "foundation/StatTracker.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/Random.h"
#include "rewards/Vault.h"
#include "shell/PopupQueue.h"

namespace yr::test {
namespace {

class MergeManagerMergingTest : public BoardTest {
  protected:
    // True means that two items became one. A move, a swap, a drop onto itself and a blocked drop
    // all return false, so tests must read the items to tell these apart.
    bool MergeSlots(int from, int to) { return board->Merge(Slot(from), Slot(to)); }
    double Merges() { return StatTracker::Instance()->GetStat("merges"); }
};

TEST_F(MergeManagerMergingTest, TwoEqualItemsMakeTheNextOne) {
    Lay({3, 3});
    int sounds = Plays("merge");
    EXPECT_TRUE(MergeSlots(0, 1));
    EXPECT_EQ(Item(1), 4);
    EXPECT_EQ(Item(0), -1);
    EXPECT_EQ(board->Spawning().NextSlot(), 0);  // the freed slot takes the next spawn
    EXPECT_EQ(Merges(), 1.0);
    EXPECT_EQ(Plays("merge"), sounds + 1);
    EXPECT_EQ(board->View().mergeEffect->LastBurstCount(), 30);
    EXPECT_EQ(board->View().mergeEffect->GetNode()->WorldPosition(), Slot(1)->WorldPosition());
    // The slot's income is renewed with its item: level 3 pays 30, level 4 pays 62.
    EXPECT_EQ(Slot(1)->income, 62.0);
}

TEST_F(MergeManagerMergingTest, AMergeBoostSkipsLevelsButNotPastTheLast) {
    // The boost comes on top of the usual one level: 5 + 1 + 2 = 8, while 18 + 1 + 2 = 21 is held
    // at 19, the last level.
    board->SetMergeBoost(2);
    Lay({18, 18, 5, 5});
    EXPECT_TRUE(MergeSlots(0, 1));
    EXPECT_EQ(Item(1), 19);
    EXPECT_TRUE(MergeSlots(2, 3));
    EXPECT_EQ(Item(3), 8);
}

// Both items are alike, so the swap can't be seen in the slots. The staff sound and the unchanged
// merge count are what show it.
TEST_F(MergeManagerMergingTest, LastLevelPairsSwapInstead) {
    Lay({19, 19});
    int staff = Plays("staff");
    EXPECT_FALSE(MergeSlots(0, 1));
    EXPECT_EQ(Item(0), 19);
    EXPECT_EQ(Item(1), 19);
    EXPECT_EQ(Merges(), 0.0);
    EXPECT_EQ(Plays("staff"), staff + 1);
}

TEST_F(MergeManagerMergingTest, EveryFiftiethMergePutsAGemInTheVault) {
    auto* vault = Vault::Instance();
    ASSERT_NE(vault, nullptr);
    for (int merge = 1; merge <= 150; ++merge) {
        // Laying the pair afresh gives every round the same merge, so only the running merge count
        // decides when a gem is due.
        Lay({0, 0});
        ASSERT_TRUE(MergeSlots(0, 1));
        if (merge == 49) {
            EXPECT_EQ(vault->gemsInVault, 0);
        } else if (merge == 50) {
            EXPECT_EQ(vault->gemsInVault, 1);
        } else if (merge == 100) {
            EXPECT_EQ(vault->gemsInVault, 2);
        }
    }
    EXPECT_EQ(vault->gemsInVault, 3);
    EXPECT_EQ(Merges(), 150.0);
}

TEST_F(MergeManagerMergingTest, ANewHighestItemOpensTheNewItemScreenOnce) {
    auto* screen = game.Find<NewItemDisplay>();
    ASSERT_NE(screen, nullptr);
    Lay({5, 5, 5, 5});
    EXPECT_TRUE(MergeSlots(0, 1));
    game.Advance(PopupQueue::kQuietSeconds + 0.1);  // it waits for a quiet moment
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_EQ(board->HighestReached(), 6);
    EXPECT_EQ(SaveManager::GetInt("weaponSmithHighestThisRound", 0), 6);
    screen->CloseInstant();
    EXPECT_TRUE(MergeSlots(2, 3));
    // The wait is repeated so that a screen still queued would have opened by now. The second 6 is
    // no new highest item.
    game.Advance(PopupQueue::kQuietSeconds + 0.1);
    EXPECT_FALSE(screen->IsOpen());
}

TEST_F(MergeManagerMergingTest, MovesAndSwapsFollowTheDrop) {
    Lay({3, -1, 5});
    EXPECT_FALSE(MergeSlots(0, 1));
    EXPECT_EQ(Item(0), -1);
    EXPECT_EQ(Item(1), 3);
    EXPECT_EQ(board->Spawning().NextSlot(), 0);
    EXPECT_FALSE(MergeSlots(1, 2));
    EXPECT_EQ(Item(1), 5);
    EXPECT_EQ(Item(2), 3);
    EXPECT_FALSE(MergeSlots(2, 2));  // onto itself
    EXPECT_EQ(Item(2), 3);
}

// The pairs 3 with empty and 3 with 4 would move and swap if spawning ran. Here they stay put
// without even the staff sound, while the equal 2s still merge.
TEST_F(MergeManagerMergingTest, PausedSpawningBlocksMovesButNotMerges) {
    Lay({3, -1, 4, 2, 2});
    board->PauseSpawn(true);
    int staff = Plays("staff");
    EXPECT_FALSE(MergeSlots(0, 1));
    EXPECT_FALSE(MergeSlots(0, 2));
    EXPECT_EQ(Item(0), 3);
    EXPECT_EQ(Item(1), -1);
    EXPECT_EQ(Item(2), 4);
    EXPECT_EQ(Plays("staff"), staff);
    EXPECT_TRUE(MergeSlots(3, 4));
}

TEST_F(MergeManagerMergingTest, AGemFromAMergeFlashesAboveTheSlot) {
    auto* vault = Vault::Instance();
    ASSERT_NE(vault, nullptr);
    board->SetupGemChance(200);  // a chance of one half
    Lay({1, 1});
    // The chance is 200 × 0.0025 = 0.5, so a roll of 0.25 earns the gem.
    Random::QueueValues({0.25f});
    EXPECT_TRUE(MergeSlots(0, 1));
    EXPECT_EQ(vault->gemsEarnedToday, 1);
    EXPECT_EQ(board->View().gemSprite->color.a, 1.0f);
    Vec2 above = Slot(1)->WorldPosition() + Vec2{0.0f, 0.75f};
    EXPECT_EQ(board->View().gemSprite->GetNode()->WorldPosition(), above);
    EXPECT_EQ(board->View().gemEffect->LastBurstCount(), 10);
    game.Advance(1.0);
    EXPECT_GT(board->View().gemSprite->color.a, 0.5f);  // stays a second
    game.Advance(0.4);
    EXPECT_LE(board->View().gemSprite->color.a, 0.0f);  // then fades in a third of a second
}

TEST_F(MergeManagerMergingTest, TheAutomaticSlideMergesAfterAThirdOfASecond) {
    Lay({2, 2});
    board->StartRoutine(board->MergeItems(Slot(1), Slot(0)));
    EXPECT_EQ(Slot(0)->State(), TileState::Merging);
    // Ten frames are about 0.17 seconds, half of the slide. The twelve after them bring it to
    // about 0.37, just past the third of a second, and only then do the items change.
    game.Step(10);
    EXPECT_LT(Slot(1)->mainObj->position.x, 0.0f);  // sliding left onto slot 0
    EXPECT_EQ(Item(0), 2);
    game.Step(12);
    EXPECT_EQ(Item(0), 3);
    EXPECT_EQ(Item(1), -1);
    EXPECT_EQ(Merges(), 1.0);
}

TEST_F(MergeManagerMergingTest, ASmithySwitchCancelsASlide) {
    Lay({2, 2});
    board->StartRoutine(board->MergeItems(Slot(1), Slot(0)));
    game.Step(5);
    // Choosing the smithy that is already open is enough to cancel. The 30 frames that follow
    // outlast the slide, so a merge that was merely delayed would show up.
    board->SelectShop(0, false);
    game.Step(30);
    EXPECT_EQ(Merges(), 0.0);
    EXPECT_EQ(Item(0), 2);
    EXPECT_EQ(Item(1), 2);
    EXPECT_EQ(Slot(0)->State(), TileState::Active);
}

TEST_F(MergeManagerMergingTest, ADropOnASlidingSlotDoesNothing) {
    Lay({2, 2, 2});
    board->StartRoutine(board->MergeItems(Slot(1), Slot(0)));
    // Slot 0 is in the Merging state here. The dragged 2 equals its item, yet it must neither
    // merge nor disturb the slide under way.
    game.Drag(2, 0);
    EXPECT_EQ(Item(2), 2);
    game.Step(30);
    EXPECT_EQ(Item(0), 3);
    EXPECT_EQ(Item(2), 2);
}

}  // namespace
}  // namespace yr::test

namespace yr::test {
namespace {

class ResolveSlidesTest : public BoardTest {};

TEST_F(ResolveSlidesTest, CleanUpMergesAreShownAsSlides) {
    // With the forge at 3, the laid items are all below it, which makes the pair of 1s a case for
    // ResolveMerge.
    board->LoadForgeLevel(3);
    Lay({1, 1, 2});
    board->ResolveMerge();
    ASSERT_NE(board->View().slides, nullptr);
    EXPECT_EQ(board->View().slides->Playing(), 1) << "the pair of 1s slides together";
    game.Advance(MergeSlides::kSeconds + 0.1);
    EXPECT_EQ(board->View().slides->Playing(), 0);
}

}  // namespace
}  // namespace yr::test
