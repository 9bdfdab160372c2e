#include <gtest/gtest.h>

#include <string>

#include "board/BoardTestSupport.h"
#include "board/NewItemDisplay.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "shell/PopupQueue.h"

namespace yr::test {
namespace {

// The new item's screen comes by itself (auto-merge merges while the player does something
// else): it waits for its turn, and a tap already on its way presses nothing on it.
class PopupQueueTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        screen = game.Find<NewItemDisplay>();
        ASSERT_NE(screen, nullptr);
    }
    // A merge as auto-merge makes it, with no touch.
    void MergeNewHighest() {
        const int next = board->HighestReached();
        Lay({next, next});
        ASSERT_TRUE(board->Merge(Slot(0), Slot(1)));
    }
    bool Open() { return screen->IsOpen(); }

    NewItemDisplay* screen = nullptr;
};

TEST_F(PopupQueueTest, ANewItemWaitsForTheOpenScreenAndAQuietMoment) {
    game.Click("OptionsButton");
    MergeNewHighest();
    game.Advance(5.0);
    EXPECT_FALSE(Open());  // the options keep the player's touches
    game.Click("OptionsCloseButton");
    game.Advance(PopupQueue::kQuietSeconds - 0.2);
    EXPECT_FALSE(Open());  // the hand may be on its way to the next button
    game.Advance(0.3);
    EXPECT_TRUE(Open());
    EXPECT_EQ(game.LabelText("NewItemName"), board->GetName(board->HighestReached()));
}

TEST_F(PopupQueueTest, APointerMovingOrHeldDownKeepsItWaiting) {
    MergeNewHighest();
    Scene& scene = game.GetScene();
    for (int i = 0; i < 30; ++i) {  // the mouse aiming at something for three seconds
        scene.Pointer().Move({100.0f + static_cast<float>(i), 500.0f});
        game.Advance(0.1);
    }
    EXPECT_FALSE(Open());
    const Vec2 aside{8.0f, 300.0f};  // beside the board, where a tap opens nothing
    ASSERT_EQ(scene.Pointer().NodeAt(aside), nullptr);
    scene.Pointer().Press(aside);
    game.Advance(3.0);
    EXPECT_FALSE(Open());  // a finger down
    scene.Pointer().Release(aside);
    game.Advance(PopupQueue::kQuietSeconds + 0.1);
    EXPECT_TRUE(Open());
}

TEST_F(PopupQueueTest, ATapAsItOpensPressesNothingAndANewerItemTakesTheWaitingOnesPlace) {
    game.Click("OptionsButton");
    MergeNewHighest();
    MergeNewHighest();
    const std::string newest = board->GetName(board->HighestReached());
    game.Click("OptionsCloseButton");
    game.Advance(PopupQueue::kQuietSeconds + 0.05);
    ASSERT_TRUE(Open());
    EXPECT_EQ(game.LabelText("NewItemName"), newest);
    EXPECT_NE(game.Run("click NewItemCloseButton").find("PopupGuard"), std::string::npos);
    EXPECT_TRUE(Open());
    game.Advance(PopupQueue::kGuardSeconds);
    game.Click("NewItemCloseButton");
    EXPECT_FALSE(Open());
    game.Advance(5.0);
    EXPECT_FALSE(Open());  // the older item does not come after it
}

}  // namespace
}  // namespace yr::test
