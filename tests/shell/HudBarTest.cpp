#include "shell/HudBar.h"

#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "platform/Scene.h"
#include "shell/UIScreen.h"

namespace yr::test {
namespace {

bool Shown(GameHarness& game, const std::string& name) {
    Node* node = game.GetScene().FindNode(name);
    return node && node->ActiveInHierarchy();
}

// More buttons than places: the last place opens a drawer with the rest, and a screen opened
// from the drawer puts it away.
TEST(HudBarTest, ButtonsPastTheBarWaitInTheDrawer) {
    GameHarness game(YARROWEN_SOURCE_CONTENT_DIR);  // the game's own bar, every screen on it
    game.Step(2);
    EXPECT_TRUE(Shown(game, "UpgradesButton"));
    EXPECT_TRUE(Shown(game, "MoreButton"));
    EXPECT_FALSE(Shown(game, "LibraryButton"));
    EXPECT_EQ(game.Run("click LibraryButton"), "'LibraryButton' is not on screen");

    EXPECT_EQ(game.Run("click MoreButton"), "");
    EXPECT_TRUE(Shown(game, "BottomDrawer"));
    EXPECT_EQ(game.Run("click LibraryButton"), "");
    game.Step(2);
    EXPECT_FALSE(Shown(game, "BottomDrawer"));
    EXPECT_FALSE(Shown(game, "LibraryButton"));
    Node* library = game.GetScene().FindNode("ItemLibraryScreen");
    ASSERT_TRUE(library);
    EXPECT_TRUE(library->GetComponent<UIScreen>()->IsOpen());
}

// A badge hung on a button in the closed drawer shows on "More" instead.
TEST(HudBarTest, ABadgeInTheDrawerShowsOnMore) {
    GameHarness game(YARROWEN_SOURCE_CONTENT_DIR);
    game.Step(2);
    EXPECT_FALSE(Shown(game, "MoreBadge"));
    Node* library = game.GetScene().FindNode("LibraryButton");
    ASSERT_TRUE(library);
    Node* badge = game.GetScene().CreateNode("LibraryBadge", library);
    game.Step(1);
    EXPECT_TRUE(Shown(game, "MoreBadge"));
    badge->SetActive(false);
    game.Step(1);
    EXPECT_FALSE(Shown(game, "MoreBadge"));
}

}  // namespace
}  // namespace yr::test
