/*
 * Checks that the helper shrinks the listed interface parts to 0.75 on tall screens, and that its
 * debug flag forces this and moves the top bar down. Nodes made by hand cover the rule, and a look
 * at the game's own helper covers its wiring to the two bars.
 */
#include "shell/iPhoneXResolutionHelper.h"

#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "platform/DeviceInfo.h"
#include "platform/Services.h"

namespace yr::test {
namespace {

TEST(iPhoneXResolutionHelperTest, ScalesOnlyOnTallScreensUnlessDebugging) {
    struct Case {
        Vec2 screen;  // width, height in pixels
        bool debug;
        // Tall means height / width of at least 2: 2000 / 1000 = 2.0 counts, 1920 / 1080 = 1.78
        // does not.
        bool tall;
        Vec2 scale;
        float topBarY;
    } cases[] = {
        {{1000, 2000}, false, true, {0.75f, 0.75f}, 40.0f},  // ratio 2.0
        {{1080, 1920}, false, false, {1.0f, 1.0f}, 40.0f},   // ratio below 2
        {{1125, 2436}, false, true, {0.75f, 0.75f}, 40.0f},
        {{1080, 1920}, true, false, {0.75f, 0.75f}, 120.0f},  // debugging: always, bar down
    };
    for (const auto& c : cases) {
        GameHarness game;
        // The screen size and the helper's fields are set before the first frame, in which the
        // helper does its work.
        dynamic_cast<StandInDeviceInfo&>(Services::DeviceFacts()).screen = c.screen;
        Scene& scene = game.GetScene();
        Node* bar = scene.CreateNode("TestTopBar");
        bar->position = {270.0f, 40.0f};
        Node* part = scene.CreateNode("TestPart");
        auto* helper = scene.CreateNode("TestHelper")->AddComponent<iPhoneXResolutionHelper>();
        helper->debug = c.debug;
        helper->allScaleableUI = {bar, part};
        helper->topBarUI = bar;
        game.Step(1);
        EXPECT_EQ(helper->screenWidth, c.screen.x);
        EXPECT_EQ(helper->screenHeight, c.screen.y);
        EXPECT_EQ(helper->isThisAMentalResolution, c.tall) << c.screen.y;
        EXPECT_EQ(part->scale, c.scale) << c.screen.y;
        EXPECT_EQ(bar->scale, c.scale) << c.screen.y;
        // The bar starts at 40 and moves by 80 under debug; being tall alone does not move it.
        EXPECT_EQ(bar->position.y, c.topBarY) << c.screen.y;
    }
}

TEST(iPhoneXResolutionHelperTest, TheGameShrinksTheHudsOwnBars) {
    GameHarness game;
    auto* helper = game.Find<iPhoneXResolutionHelper>();
    ASSERT_TRUE(helper);
    Node* top = game.GetScene().FindNode("TopBar");
    Node* bottom = game.GetScene().FindNode("BottomBar");
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(helper->allScaleableUI, (std::vector<Node*>{top, bottom}));
    EXPECT_EQ(helper->topBarUI, top);
}

}  // namespace
}  // namespace yr::test
