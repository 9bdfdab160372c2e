/*
 * Runs text commands through the real game and checks the board and the printed output. Items
 * spawn every 5 seconds, so the script has to wait before it can drag slot 0 onto slot 1.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/ScriptRunner.h"
#include "board/BoardTestSupport.h"

namespace yr::test {
namespace {

TEST(BoardScenarioTest, AScriptMergesTwoSpawnedItemsAndCountsTheMerge) {
    GameHarness game;
    std::istringstream script(
        "wait 10.5   # two items of the first level arrive, at 5 s and at 10 s\n"
        "drag 0 1\n"
        "tap 3\n"
        "print-key statmerges\n"
        "print GoldCounter\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunScript(game.Session(), script, out, err), 0) << err.str();
    auto* board = game.Find<MergeManager>();
    EXPECT_EQ(board->GetSlot(1)->ItemIndex(), 1);
    EXPECT_EQ(board->GetSlot(0)->State(), TileState::Empty);
    // Only the merge count is compared; the gold printed after it is left open.
    EXPECT_EQ(out.str().substr(0, 2), "1\n");
}

TEST(BoardScenarioTest, DragsNameTheBoardsSlots) {
    GameHarness game;
    // Slots count from 0, so 19 is the last of the 20.
    EXPECT_NE(game.Run("drag 0 20").find("no slot 20 (the board has 20)"), std::string::npos);
    EXPECT_EQ(game.Run("drag 0 19"), "");
}

}  // namespace
}  // namespace yr::test
