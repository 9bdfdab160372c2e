/*
 * Tests the debug manager's start: its configured actions run once, and a text appears after five
 * seconds and goes away three seconds later.
 */
#include "shell/DebugManager.h"

#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "platform/Label.h"

namespace yr::test {
namespace {

TEST(DebugManagerTest, AnnouncesItselfForThreeSecondsAfterFive) {
    GameHarness game;
    DebugManager* debug = DebugManager::Instance();
    ASSERT_NE(debug, nullptr);
    EXPECT_FALSE(DebugManager::DebugEnabled());  // off in the content
    // The instance from the content is removed first, so that the one created below takes its
    // place.
    game.GetScene().Destroy(debug);
    game.Step(1);

    auto* enabled = game.GetScene().CreateNode("Debugging")->AddComponent<DebugManager>();
    // The fields are filled in before any game time passes, so the start actions and the timer see
    // them.
    enabled->debugEnabled = true;
    enabled->displayText = game.GetScene().FindNode("DebugText")->GetComponent<Label>();
    enabled->onDebugStart.Add({"CurrencyController.AddGems", {100.0}});
    EXPECT_TRUE(DebugManager::DebugEnabled());
    Node* text = enabled->displayText->GetNode();
    game.Advance(4.9);
    EXPECT_FALSE(text->ActiveSelf());
    EXPECT_EQ(game.LabelText("GemCounter"), "110");  // the debug grant ran once
    game.Advance(0.2);
    EXPECT_TRUE(text->ActiveSelf());
    EXPECT_EQ(game.LabelText("DebugText"), "DEBUG ENABLED");
    // This brings the time to 8.1 seconds, just past the 5 + 3 at which the text is emptied and
    // hidden.
    game.Advance(3.0);
    EXPECT_FALSE(text->ActiveSelf());
    EXPECT_EQ(enabled->displayText->text, "");
    EXPECT_EQ(game.LabelText("GemCounter"), "110");
}

}  // namespace
}  // namespace yr::test
