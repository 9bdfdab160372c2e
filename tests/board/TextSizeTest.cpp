/*
 * Clicks the text size button through a full round and checks that the scale survives a restart.
 * The fourth click wraps from 100% back to 125%, so the kept value differs from the 1.0 default.
 */
#include <gtest/gtest.h>

#include "board/TextSize.h"
#include "harness/GameHarness.h"
#include "platform/Label.h"

namespace yr::test {
namespace {

TEST(TextSizeTest, TheOptionCyclesThroughThreeSizesAndIsKept) {
    GameHarness game;
    game.Step(2);
    game.Click("OptionsButton");
    game.Step(30);
    const char* captions[] = {"Text 125%", "Text 150%", "Text 100%", "Text 125%"};
    for (const char* caption : captions) {
        game.Click("TextSizeButton");
        EXPECT_EQ(game.LabelText("TextSizeButton"), caption);
    }
    EXPECT_FLOAT_EQ(Label::textScale, 1.25f);
    game.Quit();
    game.Restart();
    EXPECT_FLOAT_EQ(Label::textScale, 1.25f) << "kept across starts";
    EXPECT_EQ(game.LabelText("TextSizeButton"), "Text 125%");
    // The scale is a static that outlives this game, so it is put back for tests that run later in
    // the process.
    Label::textScale = 1.0f;
}

}  // namespace
}  // namespace yr::test
