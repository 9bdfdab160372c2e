/*
 * Checks buying several upgrade levels in one press: what a batch plans, costs, stores and shows.
 * The fixture starts a game for each test and holds pointers to the board, the upgrades and the
 * currencies; the tests set gold or level directly, then drive the controller, the screen's
 * buttons or the script commands. Expected prices are summed from GetCost one level at a time, so
 * a batch is measured against the single-level prices and not against fixed figures.
 */
#include <gtest/gtest.h>

#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "foundation/StatTracker.h"
#include "harness/GameHarness.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Outline.h"
#include "progression/UpgradeController.h"
#include "progression/UpgradeScreen.h"

namespace yr {
namespace {

using Kind = UpgradeController::Kind;
constexpr int kMax = UpgradeController::kBuyMax;

// The prices of `count` levels from `level`, added in order.
double PriceOf(const UpgradeController& upgrades, Kind kind, int level, int count) {
    // Summed from the lowest level up, because the tests compare with exact equality and
    // floating-point addition in another order can differ in the last bits. A count of 0 gives
    // 0.0.
    double sum = 0.0;
    for (int i = 0; i < count; ++i) sum += upgrades.GetCost(kind, level + i);
    return sum;
}

class UpgradeBatchTest : public testing::Test {
  protected:
    void SetUp() override {
        game.Step(2);
        board = game.Find<MergeManager>();
        upgrades = game.Find<UpgradeController>();
        currencies = game.Find<CurrencyController>();
        // A fatal failure in SetUp skips the test body, so the tests can use the three pointers
        // without checking them.
        ASSERT_TRUE(board && upgrades && currencies);
    }
    // Assigns the balance instead of adding to it, so a test knows the exact amount whatever the
    // game has paid out so far.
    void SetGold(double gold) { currencies->currentGold = gold; }

    test::GameHarness game;
    MergeManager* board = nullptr;
    UpgradeController* upgrades = nullptr;
    CurrencyController* currencies = nullptr;
};

TEST_F(UpgradeBatchTest, ABatchAddsUpEachLevelsOwnPrice) {
    const double ten = PriceOf(*upgrades, Kind::Speed, 0, 10);
    const double three = PriceOf(*upgrades, Kind::Speed, 0, 3);
    // Speed tops out at level 49, so from 45 just four levels are left to pay for: 45, 46, 47 and
    // 48.
    const double four = PriceOf(*upgrades, Kind::Speed, 45, 4);
    // A fixed count is cut down at the top level but not by the gold: a coin short, ten still
    // plans ten levels, marked unaffordable. Max is cut by both, yet below the top it plans at
    // least one level, so that there is a next price to show.
    struct Case {
        const char* what;
        int speedLevel;
        int count;
        double gold;
        int levels;
        double price;
        bool affordable;
    } cases[] = {
        {"ten, paid exactly", 0, 10, ten, 10, ten, true},
        {"ten, a coin short", 0, 10, ten - 1, 10, ten, false},
        {"max buys what the gold pays for", 0, kMax, three + 1, 3, three, true},
        {"max with gold for none shows the next level", 0, kMax, 10, 1, upgrades->GetSpeedCost(0),
         false},
        {"ten near the top stops at the top", 45, 10, 1e30, 4, four, true},
        {"max near the top", 45, kMax, 1e30, 4, four, true},
        {"at the top nothing is left", 49, 10, 1e30, 0, 0.0, false},
        {"one", 2, 1, 1e30, 1, upgrades->GetSpeedCost(2), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level is set by hand and PlanBatch gets the gold as an argument, so the rows depend
        // neither on each other nor on the balance.
        upgrades->currentSpeedLevel = c.speedLevel;
        const UpgradeBatch batch = upgrades->PlanBatch(Kind::Speed, c.count, c.gold);
        EXPECT_EQ(batch.levels, c.levels);
        EXPECT_EQ(batch.price, c.price);
        EXPECT_EQ(batch.affordable, c.affordable);
    }
}

TEST_F(UpgradeBatchTest, TenAtOnceCostsWhatTenSinglePressesCost) {
    auto* stats = game.Find<StatTracker>();
    SetGold(2e9);
    for (int i = 0; i < 10; ++i) upgrades->BuyGemChance();
    const double goldAfterSingles = currencies->currentGold;
    const double spentBySingles = stats->GetStat("goldSpent");
    ASSERT_EQ(upgrades->currentGemLevel, 10);
    // Level and gold go back to where the singles began, but the statistics run on. That is why
    // the counts below read 20 upgrades and twice the gold spent.
    upgrades->currentGemLevel = 0;
    SetGold(2e9);

    upgrades->BuyBatch(Kind::Gem, 10);
    EXPECT_EQ(upgrades->currentGemLevel, 10);
    EXPECT_EQ(currencies->currentGold, goldAfterSingles) << "to the last bit";
    EXPECT_EQ(stats->GetStat("upgrades"), 20.0);
    EXPECT_EQ(stats->GetStat("goldSpent"), 2 * spentBySingles);
    EXPECT_EQ(SaveManager::GetInt("weaponSmithUpgrade2"), 10);
    // Each gem level adds 0.25%, so ten levels make 2.5%, or 0.025.
    EXPECT_FLOAT_EQ(board->GemMergeChance(), 0.025f);
}

TEST_F(UpgradeBatchTest, AnUnaffordableBatchBuysNothing) {
    const double ten = PriceOf(*upgrades, Kind::Double, 0, 10);
    // One percent short of the whole price would still pay for the first levels, but a batch of
    // ten is not shortened to fit the gold.
    SetGold(ten * 0.99);
    upgrades->BuyBatch(Kind::Double, 10);
    EXPECT_EQ(upgrades->currentDoubleLevel, 0);
    EXPECT_EQ(currencies->currentGold, ten * 0.99);
    EXPECT_EQ(game.Find<StatTracker>()->GetStat("upgrades"), 0.0);
}

TEST_F(UpgradeBatchTest, TheForgeBatchStopsAtTheSmithysLastItem) {
    // The forge's level is the board's start index, so it is set through the board. Two below the
    // last item leaves two levels to buy, whatever the gold.
    board->LoadForgeLevel(board->GetMaxIndex() - 2);
    SetGold(1e300);
    upgrades->BuyBatch(Kind::Forge, kMax);
    EXPECT_EQ(board->CurrentStartIndex(), board->GetMaxIndex());
    EXPECT_EQ(game.Find<StatTracker>()->GetStat("upgrades"), 2.0);
    EXPECT_EQ(SaveManager::GetInt("weaponSmithUpgrade0"), board->GetMaxIndex());
}

TEST_F(UpgradeBatchTest, TheSelectorShowsTheBatchBeforeThePress) {
    game.Find<UpgradeScreen>()->Open();
    game.Step(1);
    const double ten = PriceOf(*upgrades, Kind::Speed, 0, 10);
    // Exactly the price of ten speed levels: the press takes the whole balance, which leaves
    // nothing for the max button to buy afterwards.
    SetGold(ten);
    EXPECT_FALSE(game.ButtonInteractable("UpgradeBatchX1")) << "x1 is chosen at first";
    game.Click("UpgradeBatchX10");
    EXPECT_EQ(upgrades->BatchSize(), 10);
    EXPECT_FALSE(game.ButtonInteractable("UpgradeBatchX10"));
    EXPECT_TRUE(game.ButtonInteractable("UpgradeBatchX1"));
    EXPECT_EQ(game.LabelText("UpgradeBuyButton1"), "\u00D710 " + currencies->FormatToString(ten));
    // Ten levels at 0.1s each take the spawn time from 5.0 to 4.0s.
    EXPECT_EQ(game.LabelText("UpgradeDescription1"), "5.0 \u2192 4.0s per spawn");
    auto* ring = game.GetScene().FindNode("UpgradeBuyButton1")->GetComponent<Outline>();
    // Row 4 is the level boost, whose ten levels cost far more than ten of speed, so the same gold
    // leaves it without a ring.
    auto* unaffordableRing = game.GetScene().FindNode("UpgradeBuyButton4")->GetComponent<Outline>();
    EXPECT_TRUE(ring->visible) << "what can be bought is ringed, not only coloured";
    EXPECT_FALSE(unaffordableRing->visible);
    game.Click("UpgradeBuyButton1");
    EXPECT_EQ(game.LabelText("UpgradeLevel1"), "11");
    EXPECT_FALSE(ring->visible);

    game.Click("UpgradeBatchMax");
    EXPECT_EQ(game.LabelText("UpgradeBuyButton1"),
              "\u00D71 " + currencies->FormatToString(upgrades->GetSpeedCost(10)));
    EXPECT_FALSE(game.ButtonInteractable("UpgradeBuyButton1")) << "no gold left for one more";
}

TEST_F(UpgradeBatchTest, ScriptsBuyAndChooseBatchesByNumber) {
    SetGold(1e12);
    EXPECT_EQ(game.Run("call UpgradeController.SelectBatch 10"), "");
    EXPECT_EQ(upgrades->BatchSize(), 10);
    // The first argument is the kind's number and the second the count, here three levels of the
    // level boost. The count given counts, not the ten selected above.
    EXPECT_EQ(game.Run("call UpgradeController.BuyBatch 4 3"), "");
    EXPECT_EQ(upgrades->currentLevelBoost, 3);
    EXPECT_EQ(game.Run("call UpgradeController.BuyForge"), "") << "still one level";
    EXPECT_EQ(board->CurrentStartIndex(), 1);
    // A size that is not on offer is answered with a logged error and an empty result, and the
    // earlier choice of ten stays. A kind out of range is refused in the returned text instead.
    game.ExpectErrorLine("UpgradeController.SelectBatch: the choices are");
    EXPECT_EQ(game.Run("call UpgradeController.BuyBatch 7 1"),
              "UpgradeController.BuyBatch argument 1 must be from 0 to 4, not 7");
    EXPECT_EQ(game.Run("call UpgradeController.SelectBatch 5"), "");
    EXPECT_EQ(upgrades->BatchSize(), 10);
}

}  // namespace
}  // namespace yr
