/*
 * Plays the shipped content to see a badge leave: the wheel's badge is there at the start and gone
 * once the free spin is claimed.
 */
#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "platform/Scene.h"

namespace yr::test {
namespace {

bool Shown(GameHarness& game, const std::string& name) {
    Node* node = game.GetScene().FindNode(name);
    return node && node->ActiveSelf();
}

// The reward buttons wear their badges while something waits for the player.
TEST(BadgeTest, TheWheelBadgeShowsWhileAFreeSpinWaits) {
    GameHarness game(YARROWEN_SOURCE_CONTENT_DIR);
    game.Advance(2.0);
    EXPECT_TRUE(Shown(game, "Badge_spin"));
    EXPECT_FALSE(Shown(game, "Badge_achievement"));
    EXPECT_EQ(game.Run("call SpinWheel.OpenMenu"), "");
    EXPECT_EQ(game.Run("call SpinWheel.FreeSpin"), "");
    // Game time for the spin to run before its prize is claimed.
    game.Advance(5.0);
    EXPECT_EQ(game.Run("call SpinWheel.Claim"), "");
    game.Advance(2.0);
    EXPECT_FALSE(Shown(game, "Badge_spin"));
}

}  // namespace
}  // namespace yr::test
