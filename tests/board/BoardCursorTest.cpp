/*
 * Plays the board by key commands and checks that the cursor picks up, drops, merges and swaps
 * items as a drag does, and where keys and clicks go while a screen is open or closing. Keys
 * arrive as a whole script through RunScript or singly through game.Run, which returns an empty
 * string on success and the error text otherwise. The first key on a fresh board only shows the
 * cursor on slot 0.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/ScriptRunner.h"
#include "board/BoardCursor.h"
#include "board/BoardTestSupport.h"
#include "platform/Button.h"

namespace yr::test {
namespace {

TEST(BoardCursorTest, TwoEqualItemsMergeWithArrowsAndSpaceAlone) {
    GameHarness game;
    std::istringstream script(
        "wait 10.5   # two first-level items arrive in slots 0 and 1\n"
        "key space   # shows the cursor on slot 0\n"
        "key space   # picks up its item\n"
        "key right\n"
        "key space   # drops it on its twin\n"
        "print-key statmerges\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunScript(game.Session(), script, out, err), 0) << err.str();
    auto* board = game.Find<MergeManager>();
    EXPECT_EQ(board->GetSlot(0)->State(), TileState::Empty);
    // The result stays in the slot dropped on: two items of index 0 become one of index 1 in slot
    // 1.
    EXPECT_EQ(board->GetSlot(1)->ItemIndex(), 1);
    EXPECT_EQ(out.str(), "1\n");
}

class BoardCursorDropTest : public BoardTest {};

TEST_F(BoardCursorDropTest, DropsFollowTheDragRule) {
    struct Case {
        std::vector<int> board;
        std::vector<const char*> keys;
        std::vector<int> after;
    } cases[] = {
        // A move onto an empty slot below, a swap of two different items, and the same slot
        // picked and dropped again, which changes nothing.
        {{2, -1, -1, -1, -1}, {"left", "space", "down", "space"}, {-1, -1, -1, -1, 2}},
        {{2, 3}, {"left", "space", "right", "space"}, {3, 2}},
        {{2, 3}, {"left", "space", "space"}, {2, 3}},
    };
    for (const Case& c : cases) {
        for (size_t i = 0; i < static_cast<size_t>(board->SlotCount()); ++i)
            Set(static_cast<int>(i), i < c.board.size() ? c.board[i] : -1);
        // The leading left shows the cursor in the first case. In the later ones it presses
        // against the left edge and stays on slot 0.
        for (const char* key : c.keys) EXPECT_EQ(game.Run(std::string("key ") + key), "");
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(Item(static_cast<int>(i)), c.after[i]);
        // Brings the cursor back to slot 0 for the next case. The first case ends on slot 4, one
        // row of four down, so up is needed; the second ends on slot 1, so left is.
        game.Run("key left");
        game.Run("key up");
    }
}

TEST(BoardCursorTest, AnUnknownKeyStopsTheScript) {
    GameHarness game;
    EXPECT_NE(game.Run("key f13").find("unknown key 'f13'"), std::string::npos);
}

TEST(BoardCursorTest, EscapeClosesTheOpenScreenAndTabFocusesItsButtons) {
    GameHarness game;
    game.Step(2);
    game.Click("ShopsButton");
    game.Step(30);
    auto* shops = game.GetScene().FindNode("ShopsScreen");
    ASSERT_NE(shops, nullptr);
    EXPECT_EQ(game.Run("key tab"), "");
    int focused = 0;
    for (Button* b : game.GetScene().FindAllObjectsOfType<Button>()) focused += b->focused;
    // The sum runs over the buttons of the whole scene, so the focus must sit on exactly one.
    EXPECT_EQ(focused, 1);
    auto* cursor = game.Find<BoardCursor>();
    EXPECT_EQ(game.Run("key right"), "");
    EXPECT_EQ(cursor->Position(), 0);  // the board hears no keys under a screen
    EXPECT_EQ(game.Run("key escape"), "");
    // The screen fades out first, so its node is still active for some frames after the key.
    game.Step(40);
    EXPECT_FALSE(shops->ActiveSelf());
}

}  // namespace
}  // namespace yr::test

namespace yr::test {
namespace {

TEST(ClosingScreenTest, APressRightAfterEscapeReachesWhatLiesUnder) {
    GameHarness game;
    game.Step(2);
    game.Click("ShopsButton");
    game.Step(30);
    game.Run("key escape");
    game.Step(6);  // a tenth of a second: the screen still fades out
    // An empty result means the click got through to the button although the fading screen is
    // still drawn.
    EXPECT_EQ(game.Run("click UpgradesButton"), "");
}

}  // namespace
}  // namespace yr::test
