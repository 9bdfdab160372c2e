#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/ActionRegistry.h"
#include "platform/Node.h"
#include "platform/TextInput.h"
#include "platform/Toggle.h"

namespace yr::test {
namespace {

bool Green(Rgb c) {
    return c.g > c.r + 40 && c.g > c.b + 40;
}
bool White(Rgb c) {
    return c.r > 220 && c.g > 220 && c.b > 220;
}
bool Grey(Rgb c) {
    return !Green(c) && !White(c) && c.r > 60 && c.r - c.b < 40;
}

// A switch reads on and off by itself: on, a green track with its knob to the right; off, a
// grey one with its knob to the left. Neither is a bare button.
TEST(OptionsDrawTest, ASwitchShowsOnAndOff) {
    OffscreenGame game;
    game.Loop().StepAndDraw(2);
    ASSERT_TRUE(ActionRegistry::Global().Invoke("OptionsMenu.Open", {}));
    game.Loop().StepAndDraw(60);
    Node* music = game.GetScene().FindNode("MusicSwitch");
    ASSERT_NE(music, nullptr);
    auto* toggle = music->GetComponent<Toggle>();
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->IsOn());
    const Vec2 centre = music->WorldPosition();
    const Vec2 left{centre.x - 12.0f, centre.y}, right{centre.x + 12.0f, centre.y};
    EXPECT_TRUE(Green(PixelAt(game, left)));
    EXPECT_TRUE(White(PixelAt(game, right)));
    toggle->SetIsOn(false);
    game.Loop().StepAndDraw(2);
    EXPECT_TRUE(White(PixelAt(game, left)));
    EXPECT_TRUE(Grey(PixelAt(game, right)));
}

// The columns of a field's middle line that hold ink, left to right, inside its border.
std::vector<int> InkAcross(OffscreenGame& game, const Node& field) {
    const Vec2 centre = field.WorldPosition();
    const float half = field.size.x * field.WorldScale().x / 2;
    std::vector<int> ink;
    bool inside = false;
    for (int x = static_cast<int>(centre.x - half); x < static_cast<int>(centre.x + half); ++x) {
        const Rgb p = PixelAt(game, {static_cast<float>(x), centre.y});
        const bool dark = p.r + p.g + p.b < 500;
        if (!dark) inside = true;
        if (inside && dark) ink.push_back(x);
    }
    while (!ink.empty() && ink.back() > centre.x + half - 12) ink.pop_back();  // the right border
    return ink;
}

// An empty field being typed in blinks its caret where the typing starts, before its hint,
// not after it.
TEST(OptionsDrawTest, TheCaretOfAnEmptyFieldStandsBeforeItsHint) {
    OffscreenGame game;
    game.Loop().StepAndDraw(2);
    ASSERT_TRUE(ActionRegistry::Global().Invoke("CheatCodes.OpenCheatMenu", {}));
    game.Loop().StepAndDraw(60);
    Node* field = game.GetScene().FindNode("CheatInput");
    ASSERT_NE(field, nullptr);
    field->GetComponent<TextInput>()->focused = true;
    std::vector<int> on, off;  // the ink with the caret shown, and without it
    for (int frame = 0; frame < 12 && (on.empty() || off.empty() || on.size() == off.size());
         ++frame) {
        game.Loop().StepAndDraw(5);
        std::vector<int> ink = InkAcross(game, *field);
        if (on.empty() || ink.size() > on.size()) on = ink;
        if (off.empty() || ink.size() < off.size()) off = ink;
    }
    ASSERT_GT(on.size(), off.size()) << "the caret never showed";
    ASSERT_FALSE(off.empty()) << "no hint";
    std::vector<int> caret;
    std::set_difference(on.begin(), on.end(), off.begin(), off.end(), std::back_inserter(caret));
    ASSERT_FALSE(caret.empty());
    EXPECT_LT(caret.back(), off.front());
}

}  // namespace
}  // namespace yr::test
