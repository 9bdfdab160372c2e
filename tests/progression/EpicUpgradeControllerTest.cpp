/*
 * Drives the epic upgrade popup through scripted calls and its button, and checks the amounts
 * shown, the gem price and the lookup by id. Select fills the popup for one upgrade; Purchase then
 * takes the gems, runs the action and closes the popup. The game harness supplies the board and
 * currency that these steps read and change.
 */
#include "progression/EpicUpgradeController.h"

#include <gtest/gtest.h>

#include "board/MergeManager.h"
#include "foundation/Analytics.h"
#include "foundation/CurrencyController.h"
#include "harness/GameHarness.h"
#include "platform/Label.h"
#include "shell/UIScreen.h"

namespace yr {
namespace {

TEST(EpicUpgradeControllerTest, HoursOfIncomeStayWithinTheOfflineCap) {
    test::GameHarness game;
    game.Run("call MergeManager.FillSlots 4");
    game.Step(2);
    auto* board = MergeManager::Instance();
    ASSERT_EQ(board->Income().OfflineHours(), 4);
    // With no income all the hour amounts would be the same, and the comparisons below would prove
    // nothing.
    ASSERT_GT(board->GetGoldPerSecond(), 0.0);
    auto* epic = EpicUpgradeController::Instance();
    const std::string four = epic->ParseAmount("4hrs");
    // The cap is 4 hours, so 8 hours are worth no more than 4, while 2 hours stay below it and
    // give another amount.
    EXPECT_EQ(epic->ParseAmount("8hrs"), four);
    EXPECT_NE(epic->ParseAmount("2hrs"), four);
    EXPECT_EQ(epic->ParseAmount("1500"), "1.5k");
    // Text that cannot be read as an amount comes back unchanged, even when it ends in hrs.
    EXPECT_EQ(epic->ParseAmount("xhrs"), "xhrs");
    EXPECT_EQ(epic->ParseAmount("soon"), "soon");

    game.Run("call EpicUpgradeController.Select hours8");
    EXPECT_EQ(epic->popupDescription->text, four + " gold");
    EXPECT_EQ(epic->currencyText->text, four);
}

TEST(EpicUpgradeControllerTest, BuyingWithExactlyThePriceRunsTheActionOnce) {
    test::GameHarness game;
    game.Step(2);
    auto* currency = CurrencyController::Instance();
    // One gem short of the price of 30. The scripted Purchase goes round the disabled button, so
    // Purchase itself has to refuse, and the offline hours stay at 4.
    currency->currentGems = 29;
    game.Run("call EpicUpgradeController.Select offline");
    EXPECT_FALSE(game.ButtonInteractable("EpicPurchaseButton"));
    game.Run("call EpicUpgradeController.Purchase");
    EXPECT_EQ(MergeManager::Instance()->Income().OfflineHours(), 4);

    currency->currentGems = 30;
    game.Run("call EpicUpgradeController.Select offline");
    EXPECT_EQ(EpicUpgradeController::Instance()->currencyText->text, "1.5k");
    EXPECT_TRUE(game.ButtonInteractable("EpicPurchaseButton"));
    game.Click("EpicPurchaseButton");
    // A second Purchase after the click must do nothing: the gems stay at 30 - 30 = 0 and the
    // hours at 4 + 1 = 5.
    game.Run("call EpicUpgradeController.Purchase");
    EXPECT_DOUBLE_EQ(currency->currentGems, 0.0);
    EXPECT_EQ(MergeManager::Instance()->Income().OfflineHours(), 5);
    EXPECT_FALSE(EpicUpgradeController::Instance()->popupObject->IsOpen());
}

TEST(EpicUpgradeControllerTest, TheFirstRecordOfAnIdIsTheOneSold) {
    test::GameHarness game;
    // A controller of the test's own, built on the game's managers, so that its list can be
    // replaced. The list is set before Awake runs, and of two records with one id Find gives the
    // first.
    EpicUpgradeController epic(*game.Find<MergeManager>(), *game.Find<CurrencyController>(),
                               *game.Find<Analytics>());
    epic.epicUpgrades = {{"twin", "A", "", 1.0}, {"twin", "B", "", 2.0}};
    epic.Awake();
    ASSERT_NE(epic.Find("twin"), nullptr);
    EXPECT_EQ(epic.Find("twin")->title, "A");
    EXPECT_EQ(epic.Find("none"), nullptr);
}

}  // namespace
}  // namespace yr
