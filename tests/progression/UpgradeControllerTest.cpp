/*
 * Checks the upgrade prices, the row that shows one upgrade, and purchases in a running game. The
 * price tests build extra controllers beside the game's and change their tuning fields; the row
 * tests need no game and wire a slot to local labels and a button. The purchase tests follow the
 * whole path: gold is added, an upgrade is bought by click, call or script, and the new level is
 * read back from the controller, the board, the save keys or the labels. Levels belong to a
 * smithy, so switching smithies swaps them.
 */
#include "progression/UpgradeController.h"

#include <gtest/gtest.h>

#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "foundation/StatTracker.h"
#include "harness/GameHarness.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Outline.h"
#include "progression/UpgradeScreen.h"

namespace yr {
namespace {

using Kind = UpgradeController::Kind;

// costStart and expMult are copied to costStartIndex and expMultiplier, the s and p of the
// formulas. Rows with a costStart other than 0 are compared with `about` alone.
struct PriceCase {
    Kind kind;
    int level;
    int costStart;
    float expMult;
    double expected;  // recomputed step by step in single precision
    double about;     // the rounded figure players and designers quote
};

// With s = 0 and p = 1 the level-0 prices are about 13,387 / 16,487 / 52,355 / 89,634 /
// 112,042; speed 1 is about 44,817 and level boost 1 about 391,066.
const PriceCase kPrices[] = {
    {Kind::Forge, 0, 0, 1.0f, 13386.852783491435, 13387},
    {Kind::Speed, 0, 0, 1.0f, 16487.21218109131, 16487},
    {Kind::Gem, 0, 0, 1.0f, 52355.14283180237, 52355},
    {Kind::Double, 0, 0, 1.0f, 89633.77952575684, 89634},
    {Kind::LevelBoost, 0, 0, 1.0f, 112042.22440719604, 112042},
    {Kind::Speed, 1, 0, 1.0f, 44816.88976287842, 44817},
    {Kind::LevelBoost, 1, 0, 1.0f, 391065.78826904297, 391066},
    {Kind::Forge, 1, 0, 1.0f, 55701.74214921212, 55702},
    {Kind::Gem, 2, 0, 1.0f, 427540.9698486328, 427541},
    {Kind::Double, 2, 0, 1.0f, 808946.1517333984, 808946},
    // s shifts the exponent like levels do; the forge's (L + 2) term follows L only.
    {Kind::Speed, 0, 1, 1.0f, 44816.88976287842, 44817},
    {Kind::Forge, 0, 1, 0.5f, 13386.852783491435 * 2.7182817459106445, 36389},
};

// Upgrades of their own beside the game's, for their prices alone.
std::unique_ptr<UpgradeController> LooseUpgrades(test::GameHarness& game) {
    // The new controller is handed the game's own objects, so it must not be kept longer than the
    // game. Its tuning fields are its own, and changing them leaves the game's prices alone.
    return std::make_unique<UpgradeController>(
        *game.Find<MergeManager>(), *game.Find<CurrencyController>(), *game.Find<StatTracker>(),
        SaveManager::Instance()->GetStore());
}

TEST(UpgradeControllerTest, PricesFollowTheSinglePrecisionFormulas) {
    test::GameHarness game;
    for (const PriceCase& c : kPrices) {
        // A new controller for each row keeps one row's costStartIndex and expMultiplier out of
        // the next.
        auto loose = LooseUpgrades(game);
        UpgradeController& upgrades = *loose;
        upgrades.costStartIndex = c.costStart;
        upgrades.expMultiplier = c.expMult;
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " level "
                                        << c.level << " s " << c.costStart);
        if (c.costStart == 0) {
            EXPECT_DOUBLE_EQ(upgrades.GetCost(c.kind, c.level), c.expected);
        }
        // The half allows for rounding to a whole number and the millionth part for
        // single-precision error: for 808,946 the tolerance is 0.5 + 0.81, about 1.3.
        EXPECT_NEAR(upgrades.GetCost(c.kind, c.level), c.about, 0.5 + c.about * 1e-6);
    }
}

TEST(UpgradeControllerTest, PriceFactorAppliesOnlyAboveOne) {
    test::GameHarness game;
    auto loose = LooseUpgrades(game);
    UpgradeController& upgrades = *loose;
    // At or below one the factor is exactly 1.0 at any level, so a multiplier of 0.5 cannot make
    // prices fall as levels rise.
    for (float mult : {0.5f, 1.0f}) {
        upgrades.expMultiplier = mult;
        for (int level : {0, 3, 40}) EXPECT_EQ(upgrades.GetPowMult(level), 1.0);
    }
    upgrades.expMultiplier = 1.5f;
    // 1.5 to the power of the level, 1.5 * 1.5 = 2.25. Both numbers are exact in binary, so plain
    // equality will do.
    EXPECT_EQ(upgrades.GetPowMult(2), 2.25);
    // This controller keeps its multiplier untouched and gives the bare price, which shows the
    // factor as a plain product on each of the five kinds.
    auto loosePlain = LooseUpgrades(game);
    UpgradeController& plain = *loosePlain;
    for (Kind kind : {Kind::Forge, Kind::Speed, Kind::Gem, Kind::Double, Kind::LevelBoost})
        EXPECT_DOUBLE_EQ(upgrades.GetCost(kind, 2), plain.GetCost(kind, 2) * 2.25);
}

// The key is the smithy's id, the word Upgrade and the number, with nothing between them. Stored
// levels are found by it, so a changed pattern would leave existing saves unread.
TEST(UpgradeControllerTest, KeysNameTheSmithyAndTheUpgrade) {
    EXPECT_EQ(UpgradeController::UpgradeKey("weaponSmith", 1), "weaponSmithUpgrade1");
    EXPECT_EQ(UpgradeController::UpgradeKey("armourer", 4), "armourerUpgrade4");
}

// level counts from 0 while levelText counts from 1, so level 49 of 49 reads "50". Reaching
// maxLevel overrides the price and the money.
struct RowCase {
    int level;
    double cost;
    double money;
    int maxLevel;
    std::string costText;
    bool affordable;
    std::string levelText;
};

TEST(UpgradeSlotTest, RowShowsPriceLevelAndWhetherItCanBeBought) {
    // 16487.2 reads "16.4k" because the figure is cut and not rounded, which would give 16.5k. In
    // the third row the money equals the cost, and that is enough to buy.
    const RowCase cases[] = {
        {0, 16487.2, 20000, 49, "16.4k", true, "1"},
        {0, 16487.2, 16000, 49, "16.4k", false, "1"},
        {48, 1500, 1500, 49, "1.5k", true, "49"},
        // At the highest level: "MAX" in red and a disabled button, gold or not.
        {49, 1500, 1e30, 49, "MAX", false, "50"},
        {99, 10, 1e30, 99, "MAX", false, "100"},
    };
    for (const RowCase& c : cases) {
        // The slot keeps pointers to these, so they are declared before it and outlive it. New
        // ones for each row keep an earlier row's colour or button state from passing a check by
        // chance.
        Label cost, level, description;
        Button button;
        Outline ring;
        // The last two numbers are the effect at level 0 and its change per level: at level 3 this
        // one would stand at 5.0 - 3 * 0.1 = 4.7.
        UpgradeSlot row{&cost, &level, &description, &button, "{0:0.#}s per item", 5.0, -0.1};
        row.affordableMark = &ring;
        row.Setup(c.level, c.cost, c.money, c.maxLevel);
        SCOPED_TRACE(c.costText + " at level " + std::to_string(c.level));
        EXPECT_EQ(cost.text, c.costText);
        EXPECT_EQ(button.interactable, c.affordable);
        EXPECT_EQ(ring.visible, c.affordable) << "a ring as well as the colour";
        EXPECT_EQ(cost.color, c.affordable ? UpgradeSlot::kAffordable : UpgradeSlot::kUnaffordable);
        EXPECT_EQ(level.text, c.levelText);
    }
    // The colours are pinned by value here, as the loop compares against the constants and would
    // pass whatever they held.
    EXPECT_EQ(UpgradeSlot::kAffordable, (Color{1.0f, 0.951829f, 0.787736f, 1.0f}));
    EXPECT_EQ(UpgradeSlot::kUnaffordable, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(UpgradeSlotTest, DescriptionFillsTheEffectValue) {
    // 5.0 - 3 * 0.1 need not be exactly 4.7 in binary; the single decimal of the format hides the
    // difference.
    EXPECT_EQ(UpgradeSlot::FillFormat("{0:0.#}s per item", 5.0 - 3 * 0.1), "4.7s per item");
    EXPECT_EQ(UpgradeSlot::FillFormat("{0:0.00}% per merge", 0.25 * 2), "0.50% per merge");
    EXPECT_EQ(UpgradeSlot::FillFormat("Level {0}", 7), "Level 7");
    EXPECT_EQ(UpgradeSlot::FillFormat("no value", 7), "no value");
    // Without a description label the row still draws.
    Label cost, level;
    // Both the description and the button are null here, so Setup has to check each before using
    // it.
    UpgradeSlot row{&cost, &level, nullptr, nullptr, "{0}", 0, 1};
    row.Setup(3, 10, 5, 99);
    EXPECT_EQ(level.text, "4");
}

TEST(UpgradeSlotTest, DescriptionShowsWhatTheNextLevelGives) {
    // The arrow and the second number go in where the placeholder stood, so the words around it
    // appear once. A 0 in the format keeps its digit and a # drops a trailing zero: 5 reads "5.0"
    // under 0.0, but 0.5 stays "0.5" under 0.##.
    EXPECT_EQ(UpgradeSlot::NowAndNext("{0:0.0}s per spawn", 5.0, 4.9), "5.0 \u2192 4.9s per spawn");
    EXPECT_EQ(UpgradeSlot::NowAndNext("{0:0.##}% per merge", 0.25, 0.5),
              "0.25 \u2192 0.5% per merge");
    // With no placeholder there is nowhere to put the numbers, and the text comes back unchanged
    // without an arrow.
    EXPECT_EQ(UpgradeSlot::NowAndNext("no value", 1, 2), "no value");
    Label cost, level, description;
    UpgradeSlot row{&cost, &level, &description, nullptr, "Spawns level {0}", 1, 1};
    // Base 1 plus 3 levels of 1 gives 4 now and 5 next. At level 99, the highest, 1 + 99 = 100
    // stands alone.
    row.Setup(3, 10, 5, 99);
    EXPECT_EQ(description.text, "Spawns level 4 \u2192 5");
    row.Setup(99, 10, 5, 99);
    EXPECT_EQ(description.text, "Spawns level 100") << "the top level has no next";
}

// ---- In the running game ----

class UpgradePurchaseTest : public testing::Test {
  protected:
    void SetUp() override { Start(); }
    // Kept apart from SetUp so that a test can call it again after a restart and fetch new
    // pointers, instead of using those from before it.
    void Start() {
        game.Step(2);
        board = game.Find<MergeManager>();
        upgrades = game.Find<UpgradeController>();
        currencies = game.Find<CurrencyController>();
        ASSERT_TRUE(board && upgrades && currencies);
    }
    void OpenScreen() {
        game.Find<UpgradeScreen>()->Open();
        game.Step(1);
    }

    test::GameHarness game;
    MergeManager* board = nullptr;
    UpgradeController* upgrades = nullptr;
    CurrencyController* currencies = nullptr;
};

TEST_F(UpgradePurchaseTest, BuyingSpeedWithEnoughGoldStoresTheLevelAndShortensTheSpawnTime) {
    OpenScreen();
    EXPECT_EQ(game.LabelText("UpgradeLevel1"), "1");
    EXPECT_FALSE(game.ButtonInteractable("UpgradeBuyButton1")) << "50 gold buys nothing";
    currencies->AddCurrency(Currency::Gold, 20000);
    game.Advance(1.0);  // the screen follows the gold within a second
    ASSERT_TRUE(game.ButtonInteractable("UpgradeBuyButton1"));
    // Read after the second of play above, so that gold earned while waiting does not count
    // against the price.
    const double before = currencies->currentGold;
    game.Click("UpgradeBuyButton1");
    // Reading the key through the script command shows that the level reached the save data, and
    // not just the controller's field.
    EXPECT_EQ(game.Run("print-key weaponSmithUpgrade1"), "");
    EXPECT_EQ(game.Output(), "1\n");
    // Near and not equal, because the game may pay out some gold between the two readings.
    EXPECT_NEAR(currencies->currentGold, before - upgrades->GetSpeedCost(0), 40.0);
    EXPECT_FLOAT_EQ(board->Spawning().SpawnTime(), 4.9f);
    EXPECT_EQ(game.Find<StatTracker>()->GetStat("upgrades"), 1.0);
    EXPECT_EQ(game.LabelText("UpgradeLevel1"), "2");
    EXPECT_EQ(game.LabelText("UpgradeBuyButton1"),
              currencies->FormatToString(upgrades->GetSpeedCost(1)));
}

TEST_F(UpgradePurchaseTest, BuyingTheForgeRaisesTheSpawnLevel) {
    currencies->AddCurrency(Currency::Gold, 1e6);
    upgrades->BuyForge();
    EXPECT_EQ(board->CurrentStartIndex(), 1);
    EXPECT_EQ(SaveManager::GetInt("weaponSmithUpgrade0"), 1);
    // Fills the rows without opening the screen, so the forge's picture and its level label can be
    // read at once.
    upgrades->SetupScreen();
    EXPECT_EQ(upgrades->spawnLevelDisp->sprite, board->GetTextureAt(1));
    EXPECT_EQ(game.LabelText("UpgradeLevel0"), "2");
}

TEST_F(UpgradePurchaseTest, TheForgeAtItsTopLevelTakesNoGold) {
    // Puts the forge at the top without a purchase, so the upgrade count below stays 0 unless
    // BuyForge wrongly counts one.
    board->LoadForgeLevel(board->GetMaxIndex());
    currencies->AddCurrency(Currency::Gold, 1e30);
    const double before = currencies->currentGold;
    // The empty answer means that the script line was accepted, not that anything was bought.
    EXPECT_EQ(game.Run("call UpgradeController.BuyForge"), "");
    EXPECT_EQ(currencies->currentGold, before);
    EXPECT_EQ(board->CurrentStartIndex(), board->GetMaxIndex());
    EXPECT_EQ(game.Find<StatTracker>()->GetStat("upgrades"), 0.0);
}

TEST_F(UpgradePurchaseTest, TheFirstSmithyStillReadsTheOlderKeys) {
    SaveManager::SetInt("upgrade0", 2);
    SaveManager::SetInt("upgrade1", 5);
    SaveManager::SetInt("upgrade2", 3);
    // Three levels are stored under the older keys, which carry no smithy id, and one under the
    // newer form, so a single load has to read both.
    SaveManager::SetInt("weaponSmithUpgrade3", 4);
    SaveManager::Save();
    game.Restart();
    Start();
    EXPECT_EQ(board->CurrentStartIndex(), 2);
    EXPECT_EQ(upgrades->currentSpeedLevel, 5);
    EXPECT_EQ(upgrades->currentGemLevel, 3);
    EXPECT_EQ(upgrades->currentDoubleLevel, 4);
    // Speed 5 takes 5 * 0.1 off 5.0 seconds; gem 3 gives 3 * 0.25% = 0.0075, and double 4 gives 4
    // * 0.25% = 0.01.
    EXPECT_FLOAT_EQ(board->Spawning().SpawnTime(), 4.5f);
    EXPECT_FLOAT_EQ(board->GemMergeChance(), 0.0075f);
    EXPECT_FLOAT_EQ(board->Spawning().DoubleChance(), 0.01f);
    currencies->AddCurrency(Currency::Gold, 1e7);
    upgrades->BuySpeed();
    EXPECT_EQ(SaveManager::GetInt("weaponSmithUpgrade1"), 6);
    EXPECT_EQ(SaveManager::GetInt("upgrade1"), 5) << "the older key is left as it was";
}

TEST_F(UpgradePurchaseTest, EachSmithyKeepsItsOwnLevelsAndPrices) {
    currencies->AddCurrency(Currency::Gold, 1e6);
    upgrades->BuyGemChance();
    ASSERT_EQ(upgrades->currentGemLevel, 1);
    // These keys must be written before SelectShop, because the switch is what loads the smithy's
    // levels. Its gem level has no key and so comes up as 0, not as the 1 bought in the first
    // smithy.
    SaveManager::SetInt("armourSmithUnlocked", 1);
    SaveManager::SetInt("armourSmithUpgrade4", 7);
    SaveManager::SetInt("armourSmithUpgrade0", 3);
    board->SelectShop(1, false);
    EXPECT_EQ(board->CurrentStartIndex(), 3);
    EXPECT_EQ(upgrades->currentGemLevel, 0);
    EXPECT_EQ(upgrades->currentLevelBoost, 7);
    // Each level boost adds 0.1%, so 7 levels give 0.007.
    EXPECT_FLOAT_EQ(board->Spawning().HigherChance(), 0.007f);
    // The second smithy's prices start two steps further up the exponent, as its s is 2.
    EXPECT_EQ(upgrades->costStartIndex, 2);
    board->SelectShop(0, false);
    EXPECT_EQ(board->CurrentStartIndex(), 0) << "the first smithy's forge is not the one left";
    EXPECT_EQ(upgrades->currentGemLevel, 1);
    EXPECT_EQ(upgrades->currentLevelBoost, 0);
}

TEST_F(UpgradePurchaseTest, AResetSetsEveryLevelOfEverySmithyToZero) {
    currencies->AddCurrency(Currency::Gold, 1e7);
    upgrades->BuyForge();
    upgrades->BuySpeed();
    // A level in a smithy that is not selected, to show that the reset goes beyond the one on
    // screen.
    SaveManager::SetInt("arcaneSmithUpgrade3", 9);
    upgrades->ResetUpgrades();
    EXPECT_EQ(board->CurrentStartIndex(), 0);
    EXPECT_FLOAT_EQ(board->Spawning().SpawnTime(), 5.0f);
    // The default of -1 tells a stored 0 from a missing key, so the reset has to write zeros. For
    // the first smithy a missing key would also let the older one be read again.
    for (const Smithy& smithy : board->GetSmithies())
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(SaveManager::GetInt(UpgradeController::UpgradeKey(smithy.id, n), -1), 0)
                << smithy.id << n;
}

TEST_F(UpgradePurchaseTest, TheTabsSwitchBetweenGoldAndEpicUpgrades) {
    OpenScreen();
    Scene& scene = game.GetScene();
    EXPECT_TRUE(scene.FindNode("UpgradeStandardPanel")->ActiveSelf());
    // The button of the open tab is the disabled one, so each check of a disabled tab also says
    // which panel is chosen.
    EXPECT_FALSE(game.ButtonInteractable("UpgradeStandardTab"));
    game.Click("UpgradeEpicTab");
    EXPECT_FALSE(scene.FindNode("UpgradeStandardPanel")->ActiveSelf());
    EXPECT_TRUE(scene.FindNode("UpgradeEpicPanel")->ActiveSelf());
    EXPECT_TRUE(scene.FindNode("UpgradeGemsDisplay")->ActiveSelf());
    EXPECT_FALSE(game.ButtonInteractable("UpgradeEpicTab"));
    game.Click("UpgradeStandardTab");
    EXPECT_TRUE(scene.FindNode("UpgradeStandardPanel")->ActiveSelf());
    EXPECT_FALSE(scene.FindNode("UpgradeGemsDisplay")->ActiveSelf());
}

}  // namespace
}  // namespace yr
