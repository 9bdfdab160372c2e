/*
 * Checks the hint line that names the player's next goal and the heart button that shows how near
 * a reset is. The tests set gold, gems or open smithies directly, let a second of game time pass,
 * then compare the label or image. GoldForSoulGems, the inverse of GetSoulGemsToAdd, puts a run at
 * an exact number of hearts and has its own test.
 */
#include <gtest/gtest.h>

#include "board/BoardTestSupport.h"
#include "board/NextGoalLine.h"
#include "foundation/CurrencyMath.h"
#include "platform/Image.h"
#include "platform/Node.h"

namespace yr::test {
namespace {

class NextGoalLineTest : public BoardTest {
  protected:
    void OpenEverySmithy() {
        // Smithy 0 is open from the start, so the loop begins at 1.
        for (int i = 1; i < static_cast<int>(board->GetSmithies().size()); ++i)
            board->UnlockShop(i);
    }
    std::string Line() {
        game.Advance(1.0);
        return game.LabelText("NextGoalLabel");
    }
    CurrencyController& Currency() { return *CurrencyController::Instance(); }
};

TEST_F(NextGoalLineTest, NamesTheNextSmithyWithItsItemAndGoldAsGold) {
    EXPECT_EQ(Line(), "Next: Armour Smith, 50/1k gold\nforge Test Hammer 5 (level 6) 1/6");
    // 50 + 2000 passes the cost of 1k, so the amount held gives way to a tick. The forging goal
    // stays at 1/6, as gold does not count towards it.
    Currency().AddCurrency(Currency::Gold, 2000);
    EXPECT_EQ(Line(), "Next: Armour Smith, 1k gold ✓\nforge Test Hammer 5 (level 6) 1/6");
}

// Once every smithy is open the line names the nearest goal the game offers; it never empties.
TEST_F(NextGoalLineTest, AfterTheLastSmithyItNamesTheNearestGoal) {
    OpenEverySmithy();
    Currency().currentGold = 0;
    Currency().currentGems = 0;
    Lay({});
    EXPECT_EQ(Line(), "Reset for 0 of 25 hearts");  // nothing earns: the hearts stay named
    Currency().AddCurrency(Currency::Gold, 1.0e9);
    const std::string buy = Line();
    EXPECT_EQ(buy.rfind("Buy ", 0), 0u) << buy;  // an upgrade to buy now is nearer
    EXPECT_NE(buy.find(" in Upgrades: "), std::string::npos) << buy;
    // Without gold no upgrade can be bought, which leaves the 30 gems to bring up the treat at 25.
    Currency().currentGold = 0;
    Currency().AddCurrency(Currency::Gems, 30);
    EXPECT_EQ(Line(), "Craft a treat in Treats: 25 gems");
    Currency().currentGems = 0;
    Currency().totalGold = CurrencyMath::GoldForSoulGems(27);
    EXPECT_EQ(Line(), "Reset for 27 hearts: tap the heart");
    EXPECT_TRUE(game.GetScene().FindNode("NextGoalBand")->ActiveSelf());
}

TEST(GoldForSoulGemsTest, IsTheLeastRunTotalThatGivesThem) {
    for (double hearts : {1.0, 19.0, 25.0, 100.0}) {
        const double gold = CurrencyMath::GoldForSoulGems(hearts);
        EXPECT_GE(CurrencyMath::GetSoulGemsToAdd(gold), hearts);
        // A thousandth less must already fall short; this shows the total is the least one and not
        // merely enough.
        EXPECT_LT(CurrencyMath::GetSoulGemsToAdd(gold * 0.999), hearts);
    }
    EXPECT_EQ(CurrencyMath::GoldForSoulGems(0), 0.0);
}

// The heart shows from the start of the long game, grey with its red part at the run's share.
TEST_F(NextGoalLineTest, TheHeartShowsItsProgressOnceEverySmithyIsOpen) {
    Node* heart = game.GetScene().FindNode("PrestigeButton");
    ASSERT_NE(heart, nullptr);
    game.Advance(1.0);
    EXPECT_FALSE(heart->ActiveSelf());
    OpenEverySmithy();
    Currency().totalGold = CurrencyMath::GoldForSoulGems(5);
    game.Advance(1.0);
    EXPECT_TRUE(heart->ActiveSelf());
    auto* fill = game.GetScene().FindNode("PrestigeButtonFill")->GetComponent<Image>();
    // 5 of the 25 hearts needed fill a fifth of the image, and the icon stays grey until all 25
    // are reached.
    EXPECT_FLOAT_EQ(fill->fillAmount, 5.0f / 25.0f);
    EXPECT_TRUE(game.GetScene().FindNode("PrestigeButtonIcon")->GetComponent<Image>()->greyed);
    Currency().totalGold = CurrencyMath::GoldForSoulGems(25);
    game.Advance(1.0);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
    EXPECT_FALSE(game.GetScene().FindNode("PrestigeButtonIcon")->GetComponent<Image>()->greyed);
}

}  // namespace
}  // namespace yr::test
