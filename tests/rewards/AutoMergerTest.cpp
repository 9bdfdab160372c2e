/*
 * Checks that pairs on the board merge by themselves for five minutes, the highest pair first and
 * one pair every two seconds. A test lays out items by slot, starts the merger and advances the
 * game, while the end time follows the trusted clock, which is moved separately. The end is
 * stored, so a restarted game keeps to it. The last test covers the board's two list sorts.
 */
#include "foundation/DateText.h"
#include "rewards/AutoMerger.h"

#include <gtest/gtest.h>

#include "board/BoardTestSupport.h"
#include "foundation/SaveManager.h"

namespace yr::test {
namespace {

class AutoMergerTest : public BoardTest {
  protected:
    AutoMerger* Merger() { return AutoMerger::Instance(); }
};

TEST_F(AutoMergerTest, TheHighestPairMergesFirstThenTheNextTwoSecondsLater) {
    Lay({1, 1, 5, 5, 7});
    ASSERT_EQ(game.Run("call AutoMerger.StartMerging"), "");
    EXPECT_EQ(Slot(3)->State(), TileState::Merging);  // slot 3 slides onto slot 2
    game.Advance(0.5);
    EXPECT_EQ(Item(2), 6);
    EXPECT_EQ(Item(3), -1);
    EXPECT_EQ(Item(0), 1);
    // 0.5 + 1.4 = 1.9 seconds since the first merge, just short of the next. The 0.2 below makes
    // 2.1 and passes it.
    game.Advance(1.4);
    EXPECT_EQ(Slot(1)->State(), TileState::Active);  // two seconds after the first
    game.Advance(0.2);
    EXPECT_EQ(Slot(1)->State(), TileState::Merging);
    game.Advance(0.5);
    EXPECT_EQ(Item(0), 2);
    EXPECT_EQ(Item(1), -1);
    EXPECT_EQ(Item(4), 7);
}

TEST_F(AutoMergerTest, LastLevelPairsAndLonelyItemsStay) {
    // An item at the last index has nothing to merge into, so AutoMerge passes over the pair and
    // reports that it did nothing.
    const int last = board->GetMaxIndex();
    Lay({last, last, 3});
    EXPECT_FALSE(board->AutoMerge());
    Merger()->StartMerging();
    game.Advance(10.0);
    EXPECT_EQ(Item(0), last);
    EXPECT_EQ(Item(1), last);
    EXPECT_EQ(Item(2), 3);
}

TEST_F(AutoMergerTest, ARestartGoesOnUntilTheSameEndWhichAnotherStartDoesNotMove) {
    Lay({});
    Merger()->StartMerging();
    const DateTime end = Merger()->EndTime();
    EXPECT_EQ(end, game.TrustedClock().Now().AddSeconds(300));
    game.TrustedClock().Advance(120);
    Merger()->StartMerging();
    EXPECT_EQ(Merger()->EndTime(), end);
    EXPECT_EQ(SaveManager::GetString("autoMergeTime", ""), SaveDateTime(end));
    game.Restart();
    game.Step(1);
    // The fixture's pointer is from before the restart, and Lay and Item need the new board.
    board = game.Find<MergeManager>();
    EXPECT_TRUE(Merger()->CurrentlyMerging());
    Lay({4, 4});
    game.Advance(1.5);
    EXPECT_EQ(Item(0), 5);
    // 120 + 180 seconds reach the end at 300. The 2.5 seconds of play that follow are longer than
    // the gap between merges.
    game.TrustedClock().Advance(180);
    game.Advance(2.5);
    EXPECT_FALSE(Merger()->CurrentlyMerging());
    Lay({4, 4});
    game.Advance(3.0);
    EXPECT_EQ(Item(0), 4);
}

TEST(MergeManagerSortTest, TakesTheLargestOrSmallestFirstAndEmptiesTheGivenList) {
    std::vector<std::int32_t> list{3, 9, 1, 9, 4};
    EXPECT_EQ(MergeManager::SortList(list), (std::vector<std::int32_t>{9, 9, 4, 3, 1}));
    EXPECT_TRUE(list.empty());
    // The first sort emptied the list, so it is filled again. Equal values are kept, both the two
    // 9s and the two 1s.
    list = {3, 9, 1, 1, 4};
    EXPECT_EQ(MergeManager::InverseSortList(list), (std::vector<std::int32_t>{1, 1, 3, 4, 9}));
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace yr::test
