/*
 * Opens the game's screens by action name, steps the loop so that they open and draw, and checks
 * the pixel at the centre of a named node. The checks compare colour channels and not whole
 * pictures. Between the steps the window can also be saved as PNG files.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "SdlTestSupport.h"
#include "platform/ActionRegistry.h"
#include "platform/Node.h"
#include "progression/RuneManager.h"

namespace yr::test {
namespace {

// The drawn colour at the centre of a node's box on the canvas.
Rgb PixelAtCentreOf(OffscreenGame& game, const std::string& name) {
    // EXPECT does not stop the test, so a missing node is reported by name and the default point
    // is read in place of following a null pointer.
    Node* node = game.GetScene().FindNode(name);
    EXPECT_NE(node, nullptr) << name;
    return PixelAt(game, node ? node->WorldPosition() : Vec2{});
}

// A refused call is reported with its action name, so a renamed action is not mistaken for a
// drawing failure.
void Call(const std::string& name, std::vector<ActionArg> args = {}) {
    EXPECT_TRUE(ActionRegistry::Global().Invoke(name, args)) << name;
}

// Pictures of the screens for a person to look at, when asked for.
void MaybeSave(OffscreenGame& game, const std::string& name) {
    // Without the variable nothing is written. With it set to shots, the name treats gives
    // shots/treats.png.
    const char* dir = std::getenv("YARROWEN_SHOT_DIR");
    if (!dir) return;
    std::string error;
    EXPECT_TRUE(game.Window().SavePng(std::string(dir) + "/" + name + ".png", error)) << error;
}

TEST(TreatScreensDrawTest, RuneSymbolsAreDrawnInTheirTierColour) {
    OffscreenGame game;
    game.Loop().StepAndDraw(2);
    Call("RuneSelectionMenu.Open");
    game.Loop().StepAndDraw(60);
    MaybeSave(game, "treats");
    // The last digit of the tile's name is the tier: 1 for Uncommon, 2 for Rare. The margin of 20
    // out of 255 asks for a clear lead of one channel, not an exact colour.
    Rgb uncommon = PixelAtCentreOf(game, "TreatTile01Symbol");  // green
    Rgb rare = PixelAtCentreOf(game, "TreatTile12Symbol");      // blue
    EXPECT_GT(uncommon.g, uncommon.b + 20);
    EXPECT_GT(rare.b, rare.r + 20);
    Call("RuneSelectionMenu.SelectRune", {2.0, 4.0});
    game.Loop().StepAndDraw(30);
    MaybeSave(game, "treat-popup");
}

TEST(TreatScreensDrawTest, SlotMenuAndLuckyBoxDraw) {
    OffscreenGame game;
    game.Loop().StepAndDraw(400);
    // The rune has to be in the inventory first, since equipping takes it from there. The call
    // below names slot 0, effect 0 (Earnings), tier 4 (Legendary) and place 0.
    RuneManager::Instance()->AddRune(RuneEffect::Earnings, Tier::Legendary);
    Call("RuneManager.EquipRune", {0.0, 0.0, 4.0, 0.0});
    game.Loop().StepAndDraw(2);
    MaybeSave(game, "board-rune");
    Call("SlotMenu.Open", {0.0});
    game.Loop().StepAndDraw(60);
    MaybeSave(game, "slot-menu");
    Call("SlotMenu.OpenUpgradeMenu");
    game.Loop().StepAndDraw(30);
    MaybeSave(game, "slot-upgrade");
    Call("LuckyBoxManager.Setup", {std::string("3,4")});
    game.Loop().StepAndDraw(100);
    MaybeSave(game, "box-closed");
    Rgb box = PixelAtCentreOf(game, "LuckyBoxPicture");
    EXPECT_GT(box.r + box.g + box.b, 0);  // the box picture, not the dark backdrop alone
    Call("LuckyBoxManager.TapOpen");
    game.Loop().StepAndDraw(240);
    MaybeSave(game, "box-open");
}

}  // namespace
}  // namespace yr::test
