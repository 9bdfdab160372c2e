/*
 * Plays the slot menu inside a running game and checks what the player would see. A test lays
 * items on the board, with -1 for an empty slot, sends taps, clicks and script calls, then reads
 * back labels, buttons, node visibility and the slot's own state. Clicks go through the buttons,
 * while script calls reach the menu's methods directly, which lets refusals be checked behind a
 * disabled button. The last two tests follow treats into RuneSelectionMenu, whose buttons differ
 * by where it was opened.
 */
#include <gtest/gtest.h>

#include "platform/Image.h"
#include "platform/Label.h"
#include "progression/ColourHelper.h"
#include "progression/RuneSelectionMenu.h"
#include "progression/RuneSlot.h"
#include "progression/TreatTestSupport.h"

namespace yr::test {
namespace {

using E = RuneEffect;
using T = Tier;

class SlotMenuTest : public TreatTest {
  protected:
    void SetUp() override {
        TreatTest::SetUp();
        menu = game.Find<SlotMenu>();
        // A fatal failure during set-up makes GoogleTest skip the test body, so the tests can use
        // menu without checking it for null.
        ASSERT_NE(menu, nullptr);
    }
    // A node that cannot be found counts as not shown, just like an inactive one. An EXPECT_FALSE
    // on a misspelt name would therefore pass, so keep the names in step with the scene.
    bool Shown(const std::string& node) {
        Node* n = game.GetScene().FindNode(node);
        return n && n->ActiveInHierarchy();
    }
    SlotMenu* menu = nullptr;
};

TEST_F(SlotMenuTest, ATapOnASlotOpensItsMenuWithTheItem) {
    Lay({-1, 2});
    Run("tap 1");
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(game.LabelText("SlotMenuName"), board->GetName(2));
    EXPECT_EQ(game.LabelText("SlotMenuTreatText"), SlotMenu::kNoneHeld);
    EXPECT_TRUE(game.ButtonInteractable("SlotMenuDeleteButton"));
    EXPECT_EQ(menu->display->sprite, board->GetTextureAt(2));
}

TEST_F(SlotMenuTest, AnEmptySlotShowsEmptyUntilAnItemArrives) {
    Lay({-1});
    Run("call SlotMenu.Open 0");
    EXPECT_EQ(game.LabelText("SlotMenuName"), "EMPTY");
    EXPECT_FALSE(game.ButtonInteractable("SlotMenuDeleteButton"));
    EXPECT_FALSE(Shown("SlotMenuItem"));
    Set(0, 1);
    // The menu is not opened again: the one already open has to pick up the new item by itself
    // within 0.6 seconds.
    game.Advance(0.6);
    EXPECT_EQ(game.LabelText("SlotMenuName"), board->GetName(1));
    EXPECT_TRUE(game.ButtonInteractable("SlotMenuDeleteButton"));
    EXPECT_TRUE(Shown("SlotMenuItem"));
}

TEST_F(SlotMenuTest, EachSlotLevelOpensOneMoreRuneTile) {
    Lay({0});
    for (int level = 0; level <= 2; ++level) {
        SCOPED_TRACE(level);
        // Setting the level directly needs no gems. The menu is then opened again on the changed
        // slot, which must show one tile at level 0, two at level 1 and three at level 2.
        Slot(0)->LoadSlotAtLevel(level);
        Run("call SlotMenu.Open 0");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shown("SlotMenuRune" + std::to_string(i)), i <= level) << i;
        // However many places are open, they stand in the middle of the panel, as its title.
        float sum = 0.0f;
        for (int i = 0; i <= level; ++i)
            sum += game.GetScene().FindNode("SlotMenuRune" + std::to_string(i))->WorldPosition().x;
        // Only the open tiles are averaged. At level 1 the midpoint of two tiles has to lie within
        // 0.5 of the title's x, so a row that grew to one side would fail.
        EXPECT_NEAR(sum / (level + 1), game.GetScene().FindNode("SlotMenuName")->WorldPosition().x,
                    0.5f);
        EXPECT_EQ(game.ButtonInteractable("SlotMenuUpgradeButton"), level < 2);
        EXPECT_EQ(Shown("SlotMenuUpgradeMax"), level == 2);
    }
}

TEST_F(SlotMenuTest, UpgradesCostAHundredThenFiveHundredGemsAndLastThroughARestart) {
    Lay({0, 0, 0, 0});
    SetGems(650);
    struct Step {
        const char* cost;
        double gemsAfter;
        int levelAfter;
    };
    // Both steps raise the same slot: 650 - 100 leaves 550 at level 1, then 550 - 500 leaves 50 at
    // level 2. Those 50 are too few for the attempt on slot 2 that follows.
    for (Step step : {Step{"100", 550, 1}, Step{"500", 50, 2}}) {
        Run("call SlotMenu.Open 3");
        Run("call SlotMenu.OpenUpgradeMenu");
        EXPECT_EQ(game.LabelText("SlotUpgradeCost"), step.cost);
        EXPECT_TRUE(game.ButtonInteractable("SlotUpgradeConfirmButton"));
        Run("call SlotMenu.UpgradeSlot");
        EXPECT_EQ(Gems(), step.gemsAfter);
        EXPECT_EQ(Slot(3)->SlotLevel(), step.levelAfter);
        game.Advance(1.0);
    }
    // Short of gems: nothing is spent, and the confirmation still closes.
    Run("call SlotMenu.Open 2");
    Run("call SlotMenu.OpenUpgradeMenu");
    EXPECT_FALSE(game.ButtonInteractable("SlotUpgradeConfirmButton"));
    // The direct call goes past the disabled button, so the refusal has to come from UpgradeSlot
    // itself.
    Run("call SlotMenu.UpgradeSlot");
    EXPECT_EQ(Gems(), 50);
    EXPECT_EQ(Slot(2)->SlotLevel(), 0);
    EXPECT_FALSE(menu->upgradeScreen->IsOpen());

    game.Quit();
    game.Restart();
    game.Step(2);
    // The manager is looked up again because board was found in the game as it stood before the
    // restart.
    EXPECT_EQ(game.Find<MergeManager>()->GetSlot(3)->SlotLevel(), 2);
}

TEST_F(SlotMenuTest, AnUpgradeAtTheTopLevelSpendsNothing) {
    Lay({0});
    Slot(0)->LoadSlotAtLevel(2);
    SetGems(5000);
    Run("call SlotMenu.Open 0");
    // With 5000 gems at hand, price cannot be what stops this upgrade; only the slot's level can.
    Run("call SlotMenu.UpgradeSlot");
    EXPECT_EQ(Gems(), 5000);
    EXPECT_EQ(Slot(0)->SlotLevel(), 2);
}

TEST_F(SlotMenuTest, TheDescriptionSumsEachEffectInItsOwnLine) {
    struct Case {
        std::vector<Rune> runes;
        std::string text;
    };
    // Amounts of one effect are added into a single line, as common and uncommon earnings give
    // +30%. The lines keep the order income, double income, spawn speed whatever place the runes
    // are in: the last case has haste in place 0 and still ends with its line.
    const Case cases[] = {
        {{}, SlotMenu::kNoneHeld},
        {{{E::Earnings, T::Common}, {E::Earnings, T::Uncommon}}, "+30% income"},
        {{{E::Haste, T::Common}, {E::Fortune, T::Common}},
         "3% chance of double income\n+10% spawn speed"},
        {{{E::Haste, T::Common}, {E::Earnings, T::Rare}, {E::Fortune, T::Uncommon}},
         "+40% income\n6% chance of double income\n+10% spawn speed"},
    };
    Lay({0});
    for (const Case& c : cases) {
        // One slot serves all the cases, so its three places are cleared first and no rune is
        // carried over into a case that holds fewer.
        for (int p = 0; p < 3; ++p) Slot(0)->RemoveRune(p);
        for (size_t p = 0; p < c.runes.size(); ++p)
            Slot(0)->SetRune(static_cast<int>(p), c.runes[p]);
        EXPECT_EQ(SlotMenu::CombinedDescription(*Slot(0), *runes), c.text);
    }
}

TEST_F(SlotMenuTest, DeletingFromTheMenuGoesThroughTheDeleteScreenAndRedrawsTheMenu) {
    Lay({-1, 4});
    Run("tap 1");
    Run("click SlotMenuDeleteButton");
    Run("click DeleteConfirmButton");
    EXPECT_EQ(Slot(1)->State(), TileState::Empty);
    EXPECT_EQ(game.LabelText("SlotMenuName"), "EMPTY");
    EXPECT_FALSE(game.ButtonInteractable("SlotMenuDeleteButton"));
}

TEST_F(SlotMenuTest, AnAppendixSlotShowsTheDeleteNotice) {
    Lay({0, 3, 3});
    board->LoadForgeLevel(2);
    // Confirms that item 0 counts as an appendix at forge level 2 before the notice is looked for.
    // Item 3 in slot 1 is the contrast, where the notice must stay hidden.
    ASSERT_TRUE(board->GetIsAppendix(0));
    Run("tap 0");
    EXPECT_TRUE(Shown("SlotMenuAppendixNotice"));
    // Closes without waiting, so that the second tap starts from a closed menu.
    menu->CloseInstant();
    Run("tap 1");
    EXPECT_FALSE(Shown("SlotMenuAppendixNotice"));
}

TEST_F(SlotMenuTest, ARunePositionOpensTheTreatScreenToAssignOrTakeOff) {
    Lay({2});
    runes->AddRune(E::Haste, T::Rare);
    Run("tap 0");
    Run("click SlotMenuRune0");
    auto* treats = game.Find<RuneSelectionMenu>();
    ASSERT_TRUE(treats->IsOpen());
    // Opened from a slot, the screen offers to take the treat off and hides the other button;
    // opened from the bottom bar, it does the reverse.
    EXPECT_TRUE(Shown("TreatNoneButton"));
    EXPECT_FALSE(Shown("TreatMoreButton"));
    game.Advance(0.5);
    // The digits in a tile's name are its effect and tier, so 12 is haste at rare. The text saved
    // after assigning carries the same 1 and 2.
    Run("click TreatTile12");
    EXPECT_EQ(game.LabelText("TreatPopupName"), "RARE HASTE TREAT");
    Run("click TreatAssignButton");
    EXPECT_EQ(Slot(0)->GetRune(0), Rune(E::Haste, T::Rare));
    EXPECT_EQ(game.LabelText("SlotMenuTreatText"), "+40% spawn speed");
    EXPECT_EQ(Stored(board->GetSmithies()[0].id + "Runes"), "0=1|2##");
    game.Advance(1.0);

    Run("click SlotMenuRune0");
    game.Advance(0.5);
    Run("click TreatNoneButton");
    EXPECT_FALSE(Slot(0)->GetHasRune());
    // Taking the treat off returns it to the stock, so the one added at the start is counted
    // again.
    EXPECT_EQ(runes->GetCount(E::Haste, T::Rare), 1);
    // The treat taken off is held: the menu says how to put one on rather than "no treats".
    EXPECT_EQ(game.LabelText("SlotMenuTreatText"), SlotMenu::kNonePlaced);
}

TEST_F(SlotMenuTest, TheBottomBarTreatScreenBrowsesAndCrafts) {
    SetGems(30);
    runes->AddRune(E::Earnings, T::Common);
    Run("click TreatsButton");
    EXPECT_TRUE(Shown("TreatMoreButton"));
    EXPECT_FALSE(Shown("TreatNoneButton"));
    EXPECT_EQ(game.LabelText("TreatTile00Count"), "1");
    EXPECT_EQ(game.LabelText("TreatTile01Count"), "0");
    // Reads the opacity set on a tile's symbol: 1 for a treat that is held, 0.5 for one whose
    // count is 0.
    auto alpha = [&](const std::string& tile) {
        return game.GetScene().FindNode(tile + "Symbol")->GetComponent<Image>()->GetFloat("_Alpha");
    };
    EXPECT_EQ(alpha("TreatTile00"), 1.0f);
    EXPECT_EQ(alpha("TreatTile01"), 0.5f);
    // Each tier's shape beside its colour.
    for (const char* tile : {"TreatTile01", "TreatTile24"})
        EXPECT_EQ(game.GetScene()
                      .FindNode(std::string(tile) + "Symbol")
                      ->GetComponent<Image>()
                      ->GetTexture("_Texture"),
                  std::string(tile[9] == '0' ? "rune/earnings/" : "rune/fortune/") + tile[10]);

    Run("click TreatTile00");
    EXPECT_EQ(game.LabelText("TreatPopupCost"), "25");
    EXPECT_TRUE(Shown("TreatPopupGem"));
    EXPECT_FALSE(Shown("TreatPopupCostRune"));
    EXPECT_FALSE(Shown("TreatAssignButton"));
    // Crafting takes 25 of the 30 gems. The popup stays open, and its count and the tile's must
    // both rise to 2.
    Run("click TreatCraftButton");
    EXPECT_EQ(game.LabelText("TreatPopupCount"), "2");
    EXPECT_EQ(game.LabelText("TreatTile00Count"), "2");
    EXPECT_FALSE(game.ButtonInteractable("TreatCraftButton"));  // 5 gems left
    Run("click TreatPopupCloseButton");

    // An uncommon treat is paid for in treats rather than gems, so the gem icon gives way to the
    // cost rune.
    Run("click TreatTile01");
    EXPECT_EQ(game.LabelText("TreatPopupCost"), "x4");
    EXPECT_FALSE(Shown("TreatPopupGem"));
    EXPECT_TRUE(Shown("TreatPopupCostRune"));
    auto* name = game.GetScene().FindNode("TreatPopupName")->GetComponent<Label>();
    EXPECT_EQ(name->text, "UNCOMMON EARNINGS TREAT");
    EXPECT_EQ(name->color, ColourHelper::Instance()->GetTierColour(T::Uncommon));
    EXPECT_EQ(game.GetScene()
                  .FindNode("TreatPopupRuneSymbol")
                  ->GetComponent<Image>()
                  ->GetColour("_TargetHue"),
              ColourHelper::Instance()->GetTierColour(T::Uncommon));
}

}  // namespace
}  // namespace yr::test
