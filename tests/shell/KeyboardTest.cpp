#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardCursor.h"
#include "board/MergeManager.h"
#include "harness/GameHarness.h"
#include "platform/BackHandler.h"
#include "platform/Button.h"
#include "platform/KeyHandler.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"

namespace yr::test {
namespace {

class KeyboardTest : public testing::Test {
  protected:
    void SetUp() override { game.Step(2); }
    void Press(const std::string& key) { ASSERT_EQ(game.Run("key " + key), "") << key; }
    // The name of the button the keyboard has marked, or "" when none.
    std::string Marked() {
        for (Button* b : game.GetScene().FindAllObjectsOfType<Button>())
            if (b->focused && b->GetNode()->ActiveInHierarchy()) return b->GetNode()->Name();
        return "";
    }
    bool Open(const std::string& node) {
        Node* n = game.GetScene().FindNode(node);
        return n && n->ActiveSelf();
    }

    GameHarness game;
};

// Tab reaches every button of the main screen, top bar to bottom bar, and comes round again;
// Enter presses the one marked, and the arrows give the keys back to the board.
TEST_F(KeyboardTest, TabReachesTheMainScreensButtons) {
    std::vector<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        Press("tab");
        const std::string name = Marked();
        ASSERT_FALSE(name.empty());
        if (!seen.empty() && name == seen.front()) break;
        seen.push_back(name);
    }
    for (const char* name : {"VaultTopButton", "OptionsButton", "UpgradesButton", "ShopsButton",
                             "SpinWheelButton", "MoreButton"})
        EXPECT_NE(std::find(seen.begin(), seen.end(), name), seen.end()) << name;
    // The top bar comes before the bottom bar.
    EXPECT_LT(std::find(seen.begin(), seen.end(), "OptionsButton"),
              std::find(seen.begin(), seen.end(), "UpgradesButton"));
    while (Marked() != "UpgradesButton") Press("tab");
    Press("enter");
    game.Advance(0.6);
    EXPECT_TRUE(Open("UpgradeScreen"));
    Press("escape");
    game.Advance(0.6);
    Press("tab");
    Press("left");
    EXPECT_EQ(Marked(), "");
    EXPECT_TRUE(game.Find<BoardCursor>()->ring->ActiveSelf());
}

// On the main screen Escape first takes back what the keyboard holds (a mark, the drawer),
// then opens the options.
TEST_F(KeyboardTest, EscapeOnTheMainScreenPutsBackThenOpensTheOptions) {
    Press("tab");
    Press("escape");
    EXPECT_EQ(Marked(), "");
    EXPECT_FALSE(Open("OptionsMenu"));
    Press("d");
    ASSERT_TRUE(Open("BottomDrawer"));
    Press("escape");
    EXPECT_FALSE(Open("BottomDrawer"));
    EXPECT_FALSE(Open("OptionsMenu"));
    Press("escape");
    game.Advance(0.6);
    EXPECT_TRUE(Open("OptionsMenu"));
    Press("escape");
    game.Advance(0.6);
    EXPECT_FALSE(Open("OptionsMenu"));
}

// A pop-up with one button has it marked as it opens: Enter presses it without a Tab.
TEST_F(KeyboardTest, AOneButtonPopUpsButtonIsMarkedFromTheStart) {
    ASSERT_EQ(game.Run("call TutorialInfo.OpenPopup upgrades"), "");
    game.Step(2);
    EXPECT_EQ(Marked(), "TutorialInfoClose");
    Press("enter");
    game.Advance(0.6);
    EXPECT_FALSE(Open("TutorialInfoPopup"));
}

// A marked button in a scrolling list is scrolled into its window.
TEST(KeyboardScrollTest, TheMarkedButtonIsScrolledIntoView) {
    Scene scene;
    Node* screen = scene.CreateNode("Screen");
    struct Back : Component, BackHandler {
        bool IsOpenForBack() const override { return true; }
        void CloseForBack() override {}
    };
    screen->AddComponent<Back>();
    Node* view = scene.CreateNode("View", screen);
    view->position = {270.0f, 480.0f};
    view->size = {400.0f, 200.0f};
    auto* scroll = view->AddComponent<ScrollView>();
    Node* list = scene.CreateNode("List", view);
    scroll->content = list;
    scroll->contentHeight = 1000.0f;
    for (int i = 0; i < 10; ++i) {
        Node* row = scene.CreateNode("Row" + std::to_string(i), list);
        row->position = {0.0f, -50.0f + i * 100.0f};
        row->size = {400.0f, 90.0f};
        row->raycastTarget = true;
        row->AddComponent<Button>();
    }
    scene.Awaken();
    for (int i = 0; i < 8; ++i) KeyHandler::Dispatch(scene, Key::Tab);
    Node* marked = scene.FindNode("Row7");
    ASSERT_TRUE(marked->GetComponent<Button>()->focused);
    const float y = marked->WorldPosition().y;
    EXPECT_LE(y + 45.0f, 580.0f + 0.5f);
    EXPECT_GE(y - 45.0f, 380.0f - 0.5f);
}

}  // namespace
}  // namespace yr::test
