/*
 * Follows runes through crafting, the inventory, the board's slots, saving, a restart and the
 * prestige reset. The inventory holds a count for an effect and tier, saved as effect~tier~count
 * pieces joined by #. Equipping moves one rune from that count into a slot, and removing or
 * replacing it puts it back. Scripted calls give effects and tiers as numbers, where direct calls
 * use the enums.
 */
#include <gtest/gtest.h>

#include "progression/ColourHelper.h"

#include "progression/RuneKeys.h"
#include "progression/TreatTestSupport.h"

namespace yr::test {
namespace {

using E = RuneEffect;
using T = Tier;

using RuneManagerTest = TreatTest;

// The script arguments are effect, then tier. 100 gems pay for four Commons at 25 each; those four
// then make one Uncommon without gems. The saved text goes from 1~0~4 to 1~1~1, as a count that
// has fallen to zero is not written.
TEST_F(RuneManagerTest, CraftingFromScriptsSpendsGemsThenFourOfATier) {
    SetGems(100);
    for (int i = 0; i < 4; ++i) Run("call RuneManager.CraftRune 1 0");
    EXPECT_EQ(Stored(kRuneInventoryKey), "1~0~4");
    EXPECT_EQ(Gems(), 0);
    Run("call RuneManager.CraftRune 1 0");  // no gems left: nothing changes
    EXPECT_EQ(Stored(kRuneInventoryKey), "1~0~4");
    Run("call RuneManager.CraftRune 1 1");
    EXPECT_EQ(Stored(kRuneInventoryKey), "1~1~1");
    EXPECT_FALSE(runes->CraftRune(E::Haste, T::Rare));  // one Uncommon is not four
    // An effect outside the known ones is refused and leaves the inventory as it was.
    EXPECT_FALSE(runes->CraftRune(static_cast<E>(7), T::Common));
    EXPECT_EQ(Stored(kRuneInventoryKey), "1~1~1");
}

// 24 gems are refused and stay untouched, while 25 are spent down to 0 for one more rune. The
// count is read anew in each round.
TEST_F(RuneManagerTest, CommonCraftNeedsTwentyFiveGems) {
    for (double gems : {24.0, 25.0}) {
        SetGems(gems);
        const int before = runes->GetCount(E::Fortune, T::Common);
        EXPECT_EQ(runes->CraftRune(E::Fortune, T::Common), gems >= 25) << gems;
        EXPECT_EQ(runes->GetCount(E::Fortune, T::Common), before + (gems >= 25 ? 1 : 0));
        EXPECT_EQ(Gems(), gems >= 25 ? 0 : gems);
    }
}

TEST_F(RuneManagerTest, LoadingSkipsUnreadablePiecesAndSetsCounts) {
    runes->AddRune(E::Haste, T::Legendary);
    // Skipped are a piece without fields, one with two fields, one with the unknown effect 7 and
    // one whose count is no number. The two good pieces come out sorted by effect, though they
    // were read in the other order.
    runes->Load("1~4~2#bad#0~0#7~0~3#2~1~x#0~2~5");
    EXPECT_EQ(runes->GetCount(E::Haste, T::Legendary), 2);  // set, not added
    EXPECT_EQ(runes->GetCount(E::Earnings, T::Common), 0);
    EXPECT_EQ(runes->GetCount(E::Earnings, T::Rare), 5);
    EXPECT_EQ(runes->SaveText(), "0~2~5#1~4~2");
}

TEST_F(RuneManagerTest, NamesDescriptionsAndTheFirstTemplateOfAnEffect) {
    EXPECT_EQ(runes->GetFormattedName(E::Haste, T::Rare), "RARE HASTE TREAT");
    // A tier out of range is named as Common, yet its magnitude further down is 0, so it gives no
    // bonus.
    EXPECT_EQ(runes->GetFormattedName(E::Earnings, static_cast<T>(9)), "COMMON EARNINGS TREAT");
    EXPECT_EQ(runes->GetDescription(E::Earnings, T::Common), "+10% income");
    // This overload takes the magnitude itself in place of a tier.
    EXPECT_EQ(runes->GetDescription(E::Fortune, 2.5f), "2.5% chance of double income");
    EXPECT_EQ(runes->GetMagnitude(E::Earnings, static_cast<T>(5)), 0.0f);

    RuneManager fresh(SaveManager::Instance()->GetStore(), *game.Find<CurrencyController>(), *board,
                      *game.Find<ColourHelper>());
    // Two templates for one effect: the first gives the name and the magnitudes, so Uncommon, at
    // index 1, is 2 and not 9.
    fresh.allRunes = {{E::Haste, "rune/haste", {1, 2}, "First", "{0}"},
                      {E::Haste, "rune/haste", {9, 9}, "Second", "{0}"}};
    fresh.Awake();
    EXPECT_EQ(fresh.GetFormattedName(E::Haste, T::Common), "COMMON FIRST TREAT");
    EXPECT_EQ(fresh.GetMagnitude(E::Haste, T::Uncommon), 2.0f);
    // The second manager lives just as long as this test body, so the instance has to be handed
    // back before it goes.
    runes->Awake();  // the scene's manager is the instance again
}

TEST_F(RuneManagerTest, EquippingAndRemovingMoveRunesBetweenInventoryAndSlot) {
    Lay({0, 0});
    Slot(0)->LoadSlotAtLevel(1);
    runes->AddRune(E::Earnings, T::Common);
    runes->AddRune(E::Earnings, T::Epic);
    // The arguments are slot, effect, tier and place within the slot: here slot 0, Earnings,
    // Common, place 1.
    Run("call RuneManager.EquipRune 0 0 0 1");
    EXPECT_EQ(Slot(0)->GetRune(1), Rune(E::Earnings, T::Common));
    Run("call RuneManager.EquipRune 0 0 3 1");  // over the Common, which goes back
    EXPECT_EQ(Slot(0)->GetRune(1), Rune(E::Earnings, T::Epic));
    EXPECT_EQ(runes->GetCount(E::Earnings, T::Common), 1);
    EXPECT_EQ(runes->GetCount(E::Earnings, T::Epic), 0);

    // The one Epic already sits in place 1, so the inventory has none left to give.
    Run("call RuneManager.EquipRune 0 0 3 0");  // none held: the slot is unchanged
    EXPECT_FALSE(Slot(0)->GetRune(0));
    // The Common that was replaced is back in the inventory, so it is the locked place that
    // refuses here and not a lack of runes. The count stays at 1, which shows that a refused equip
    // costs nothing.
    Run("call RuneManager.EquipRune 0 0 0 2");  // above the slot's level: still locked
    EXPECT_FALSE(Slot(0)->GetRune(2));
    EXPECT_EQ(runes->GetCount(E::Earnings, T::Common), 1);

    Run("call RuneManager.RemoveRune 0 1");
    EXPECT_FALSE(Slot(0)->GetHasRune());
    EXPECT_EQ(runes->GetCount(E::Earnings, T::Epic), 1);
}

TEST_F(RuneManagerTest, AnEquippedRuneAndTheInventorySurviveARestart) {
    Lay({0});
    // Two are added and one is equipped, so after the restart one must be in the slot and one in
    // the inventory; a rune saved in both or in neither would show.
    runes->AddRune(E::Fortune, T::Rare);
    runes->AddRune(E::Fortune, T::Rare);
    Run("call RuneManager.EquipRune 0 2 2 0");
    game.Quit();
    game.Restart();
    game.Step(1);
    // Board and manager are looked up again, because the pointers taken before the restart belong
    // to the old scene.
    auto* board = game.Find<MergeManager>();
    EXPECT_EQ(board->GetSlot(0)->GetRune(0), Rune(E::Fortune, T::Rare));
    EXPECT_EQ(RuneManager::Instance()->GetCount(E::Fortune, T::Rare), 1);
}

// Measured as gold over a minute with two equal items: the rune's slot pays m per cent more,
// the other exactly what it paid before.
TEST_F(RuneManagerTest, AnEarningsRuneRaisesOnlyItsSlotsPayment) {
    Lay({3, 3});
    // New items would add income of their own and spoil the comparison of the two minutes.
    board->PauseSpawn(true);
    game.Advance(2.0);
    auto minute = [&] {
        const double start = Gold();
        game.Advance(60.0);
        return Gold() - start;
    };
    const double both = minute();
    runes->AddRune(E::Earnings, T::Uncommon);
    Run("call RuneManager.EquipRune 1 0 1 0");
    const float m = runes->GetMagnitude(E::Earnings, T::Uncommon);
    ASSERT_GT(m, 0.0f);
    const double withRune = minute();
    // The slots earn the same, so one of them brings in both / 2. If both were 120 and m were 20,
    // the rise would be 60 * 20 / 100 = 12.
    EXPECT_NEAR(withRune - both, both / 2 * m / 100.0, both * 1e-6);  // a float multiplier
}

TEST_F(RuneManagerTest, ThePrestigeResetHandsOtherSmithiesRunesBackOnce) {
    const std::string key = board->GetSmithies()[1].id + "Runes";
    // Slots are parted by ?, places by #, and a rune is effect|tier. Slot 0 holds 0|2 (Earnings,
    // Rare) in its first place, and slot 4 holds 2|1 (Fortune, Uncommon) in its second.
    SaveManager::SetString(key, "0=0|2##?4=#2|1#");
    Run("call MergeManager.ResetShop");
    EXPECT_EQ(runes->GetCount(E::Earnings, T::Rare), 1);
    EXPECT_EQ(runes->GetCount(E::Fortune, T::Uncommon), 1);
    // The stored text is emptied as the runes are handed back, so another reset finds none to
    // return a second time.
    EXPECT_EQ(Stored(key), "");
    EXPECT_EQ(Stored(kRuneInventoryKey), "0~2~1#2~1~1");
}

// With no rune manager there is no inventory to take the runes, so the reset must keep the stored
// text; clearing it would lose them.
TEST_F(RuneManagerTest, WithoutAnInventoryThePrestigeResetLeavesTheRunesWhereTheyAre) {
    const std::string key = board->GetSmithies()[1].id + "Runes";
    SaveManager::SetString(key, "0=0|2##");
    game.GetScene().Destroy(runes);
    game.Step(1);
    board->ResetShop();
    EXPECT_EQ(Stored(key), "0=0|2##");
}

}  // namespace
}  // namespace yr::test
