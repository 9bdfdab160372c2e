/*
 * Adds gold, erases the progress through the options screen and checks that the saved currencies
 * are a new game's, before a restart and after it.
 */
#include <gtest/gtest.h>

#include "foundation/CurrencyController.h"
#include "harness/GameHarness.h"

namespace yr::test {
namespace {

TEST(EraseProgressTest, ConfirmedEraseStartsANewGame) {
    GameHarness game;
    game.Advance(1.0);
    game.Find<CurrencyController>()->AddCurrency(Currency::Gold, 5000);
    game.Advance(6.0);
    game.Click("OptionsButton");
    game.Advance(1.0);
    game.Click("EraseProgressButton");
    game.Advance(0.6);
    game.Click("EraseConfirmButton");
    game.Step(2);
    game.Run("pause");
    EXPECT_EQ(game.Run("print-key CurrencyData"), "");
    EXPECT_EQ(game.Output(), "50;10;50;50;0;0\n");
    game.Restart();
    // Far below the 5,000 added, so gold surviving the erase would show.
    EXPECT_LT(game.Find<CurrencyController>()->currentGold, 1000);
}

}  // namespace
}  // namespace yr::test
