/*
 * Exercises the board's spawning, forge, income display, stored options, reminders, analytics and
 * catalogue lookups through MergeManager. Spawn tests step to the moment a spawn is due, queue the
 * random rolls and then step one frame, so each outcome is fixed. Income shown on the label and
 * synced popoffs change on a tick that comes once a second, so those tests advance the clock
 * before reading. Options go through SaveManager, and a restart shows what is read back from it.
 */
#include "board/MergeManager.h"

#include <gtest/gtest.h>

#include "board/BoardTestSupport.h"
#include "board/Popoff.h"
#include "board/SmithyCatalogue.h"
#include "foundation/SaveManager.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/ProgressBar.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "progression/SlotMenu.h"

namespace yr::test {
namespace {

using MergeManagerTest = BoardTest;
using MergeManagerSpawnTest = LiveBoardTest;

// Less than one frame's worth of the 5-second countdown: what a spawn leaves over.
constexpr float kOneFrame = 1.0f / 60.0f / 5.0f;

// Slots the list doesn't name are empty as well, but slot 1 comes first. Once it is filled, the
// marker goes to slot 3, the next empty one.
TEST_F(MergeManagerSpawnTest, ASpawnTakesTheFirstEmptySlotAndMovesTheMarker) {
    Lay({0, -1, 0, -1});
    board->RefreshSpawnRate();
    StepUntilDue();
    // The roll for a higher item is drawn before the one for a double spawn, so the order of
    // queued values matters.
    Random::QueueValues({0.99f, 0.99f});  // not one higher, no double spawn
    game.Step(1);
    EXPECT_EQ(Item(1), 0);
    EXPECT_EQ(Item(3), -1);
    // A spawn takes one full countdown off the progress instead of setting it to zero, so the part
    // of a frame that ran over is kept.
    EXPECT_LT(board->Spawning().Progress(), kOneFrame);
    EXPECT_EQ(board->Spawning().NextSlot(), 3);
    EXPECT_TRUE(Slot(3)->highlight->ActiveSelf());
    EXPECT_FALSE(Slot(1)->highlight->ActiveSelf());
    EXPECT_GE(Plays("sword"), 1);
}

TEST_F(MergeManagerTest, OneHigherRollsStopAtTheLastItem) {
    struct Case {
        int forge;
        float roll;
        int expected;
    } cases[] = {{2, 0.1f, 3}, {2, 0.6f, 2}, {19, 0.1f, 19}};
    // Each level adds 0.001, so 500 levels give 0.5. A roll of 0.1 then lifts the item by one and
    // 0.6 doesn't, while forge 19 has nothing above it and stays at 19.
    board->SetupLevelBoostChance(500);  // a chance of one half
    ASSERT_FLOAT_EQ(board->Spawning().HigherChance(), 0.5f);
    for (const auto& c : cases) {
        // Emptying the board each round makes slot 0 the target of the next item.
        Lay({});
        board->LoadForgeLevel(c.forge);
        Random::QueueValues({c.roll});
        ASSERT_TRUE(board->TryAddItem());
        EXPECT_EQ(Item(0), c.expected) << "forge " << c.forge << " roll " << c.roll;
    }
}

TEST_F(MergeManagerSpawnTest, ADoubleSpawnNeedsASecondEmptySlot) {
    // 99 × 0.0025 = 0.2475, so the roll of 0.1 queued below wins a second item.
    board->SetupDoubleChance(99);
    EXPECT_FLOAT_EQ(board->Spawning().DoubleChance(), 0.2475f);
    Lay({});
    board->RefreshSpawnRate();
    StepUntilDue();
    Random::QueueValues({0.9f, 0.1f, 0.9f});  // first spawn, double roll wins, second spawn
    game.Step(1);
    // Both items came from one countdown: 20 slots less 2.
    EXPECT_EQ(board->GetEmptySlots(), 18);

    board->FillShop();
    // With just slot 4 free, the first item fills the board. The double roll still wins but has
    // nowhere to put its item, and the countdown is charged once as usual.
    Slot(4)->SetupEmpty();
    board->RefreshSpawnRate();
    StepUntilDue();
    Random::QueueValues({0.9f, 0.1f, 0.9f});
    game.Step(1);
    EXPECT_EQ(board->GetEmptySlots(), 0);
    EXPECT_LT(board->Spawning().Progress(), kOneFrame);
}

// The countdown stands still while the board is full, so waiting builds up no stock of spawns.
// NextSlot is -1 as long as no slot is free.
TEST_F(MergeManagerSpawnTest, AFullBoardKeepsTheSpawnDueUntilASlotFrees) {
    board->FillShop();
    StepUntilDue();
    const float due = board->Spawning().Progress();
    game.Step(3);
    EXPECT_EQ(board->Spawning().Progress(), due);
    EXPECT_GE(board->View().countdownSlider->value, 1.0f);
    EXPECT_EQ(board->Spawning().NextSlot(), -1);

    Slot(7)->SetupEmpty();
    game.Step(1);
    EXPECT_EQ(Item(7), 0);
    // Progress counts in whole countdowns, so the spawn costs exactly 1 and the small excess over
    // it survives.
    EXPECT_NEAR(board->Spawning().Progress(), due - 1.0f, 1e-6f);
}

TEST_F(MergeManagerSpawnTest, TheCountdownRunsAtBoostTimesSlotSpeed) {
    Lay({});
    // The next spawn lands on slot 0, whose haste runes add half its speed.
    Slot(0)->SetRune(0, Rune(RuneEffect::Haste, Tier::Rare));
    // Boost 2 times slot speed 1.5 makes 3, so the 5 seconds shrink to about 1.67. The checks at
    // 1.6 and 1.7 seconds stand on either side of that.
    Slot(0)->SetRune(1, Rune(RuneEffect::Haste, Tier::Common));
    board->SetSpeedMultiplier(2.0f);
    board->RefreshSpawnRate();
    game.Advance(1.6);
    EXPECT_EQ(board->GetEmptySlots(), 20);
    game.Advance(0.1);  // due after 5 / 3 seconds
    EXPECT_EQ(board->GetEmptySlots(), 19);
    // A speed multiplier below 1 counts as 1, so it can't slow the countdown.
    board->SetSpeedMultiplier(0.5f);
    EXPECT_EQ(board->Spawning().SpeedMultiplier(), 1.0f);
}

TEST_F(MergeManagerTest, SpawnFiguresFollowTheUpgradeLevels) {
    board->SetupSpeed(49);
    // Each speed level takes a tenth of a second off the longest spawn time, 4.9 seconds for 49
    // levels.
    EXPECT_FLOAT_EQ(board->Spawning().SpawnTime(), board->Spawning().MaxSpawnTime() - 0.1f * 49);
    board->SetupGemChance(4);
    EXPECT_EQ(board->GemMergeChance(), 0.0025f * 4);
    board->SetupLevelBoostChance(7);
    EXPECT_EQ(board->Spawning().HigherChance(), 0.001f * 7);
}

// The 2s have each other, the 5 is above the forge at 4, and empty slots don't count. That leaves
// the 3, which has no partner and which new spawns can't match.
TEST_F(MergeManagerTest, OnlyALoneItemBelowTheForgeIsAnAppendix) {
    Lay({2, 2, 3, 5});
    board->LoadForgeLevel(4);
    for (int i = 0; i < board->SlotCount(); ++i) EXPECT_EQ(board->GetIsAppendix(i), i == 2) << i;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(board->GetIsAppendix(i), i == 2) << i;
        EXPECT_EQ(Slot(i)->appendixNotification->ActiveSelf(), i == 2) << i;
    }
}

TEST_F(MergeManagerTest, AForgeRiseMergesPairsBelowItAndLiftsTheLoneOne) {
    board->LoadForgeLevel(4);
    // Three 4s fall below the forge when it rises to 5. Slots 3 and 6 merge into a 5 in slot 6,
    // and the odd one in slot 1 is raised to 5 without a partner.
    Lay({-1, 4, -1, 4, -1, -1, 4});
    ASSERT_TRUE(board->IncreaseForgeLevel());
    EXPECT_EQ(board->CurrentStartIndex(), 5);
    EXPECT_EQ(Item(6), 5);
    EXPECT_EQ(Item(3), -1);
    EXPECT_EQ(Item(1), 5);
    // Empty slots preview the new forge item, greyed.
    EXPECT_EQ(Slot(0)->itemRenderer->GetTexture("_NormalTex"), board->GetTextureAt(5));
    // The fallback of -1 tells a property that was never set from one set to 0.
    EXPECT_EQ(Slot(0)->itemRenderer->GetFloat("_Active", -1.0f), 0.0f);
    EXPECT_EQ(board->View().displayObj->ItemIndex(), 5);
    EXPECT_EQ(board->View().displayObj->State(), TileState::Display);
}

TEST_F(MergeManagerTest, TheForgeStopsAtTheLastItem) {
    board->LoadForgeLevel(board->GetMaxIndex());
    EXPECT_FALSE(board->IncreaseForgeLevel());
    EXPECT_EQ(board->CurrentStartIndex(), board->GetMaxIndex());
}

TEST_F(MergeManagerTest, LevelBoostChangesThePreviewAndTheSpawn) {
    Lay({});
    // The boost is added to the forge level, here 0 + 3. The sum is held at the last item, as the
    // boost of 100 shows, and resetting returns the preview to the forge item itself.
    board->SetLevelBoost(3);
    EXPECT_EQ(board->EmptyForgeIndex(), 3);
    EXPECT_EQ(Slot(5)->itemRenderer->GetTexture("_NormalTex"), board->GetTextureAt(3));
    board->SetLevelBoost(100);
    EXPECT_EQ(board->EmptyForgeIndex(), board->GetMaxIndex());
    board->ResetLevelBoost();
    EXPECT_EQ(board->EmptyForgeIndex(), 0);
}

TEST_F(MergeManagerTest, FillingPlacesItemsAndStopsAtAFullBoard) {
    Lay({0, 0, 0});
    board->FillSelectedSlots(5);
    // 20 slots less the 3 laid and the 5 filled leave 12. Asking for 30 more fills those 12 and
    // stops.
    EXPECT_EQ(board->GetEmptySlots(), 12);
    board->FillSlots(30);
    EXPECT_EQ(board->GetEmptySlots(), 0);
    EXPECT_EQ(board->Spawning().NextSlot(), -1);
}

TEST_F(MergeManagerTest, ATapOpensTheSlotMenuUnlessSpawningIsPaused) {
    auto* menu = game.Find<SlotMenu>();
    ASSERT_NE(menu, nullptr);
    game.Tap(3);
    EXPECT_EQ(menu->selectedSlotIndex, 3);
    EXPECT_TRUE(menu->IsOpen());
    menu->CloseInstant();
    board->PauseSpawn(true);
    game.Tap(5);
    // The index still names slot 3 because a tap during a pause doesn't reach the menu at all.
    EXPECT_EQ(menu->selectedSlotIndex, 3);
    EXPECT_FALSE(menu->IsOpen());
}

// Income of smithies that aren't open is paid by the tick. It runs in the first frame after a
// start and then once per second.
TEST(MergeManagerTickTest, RunsFirstInTheStartFrameThenEverySecond) {
    GameHarness game;
    // The second smithy earned 10 gold a second when it was left.
    const std::string other = game.Find<MergeManager>()->GetSmithies()[1].id;
    // The rate is stored under the smithy's id followed by GPS. The restart makes the board read
    // it.
    SaveManager::SetDouble(other + "GPS", 10.0);
    game.Restart();
    auto* currency = game.Find<CurrencyController>();
    double start = currency->currentGold;
    game.Step(1);
    EXPECT_EQ(currency->currentGold, start + 10.0);
    // One frame plus 0.95 seconds stays just short of the second tick, and the next 0.1 passes it.
    game.Advance(0.95);
    EXPECT_EQ(currency->currentGold, start + 10.0);
    game.Advance(0.1);
    EXPECT_EQ(currency->currentGold, start + 20.0);
}

// The line shows the mean of the last seconds' income, so that a second that caught two
// payments of a slot and one that caught none read as the board's rate; the stored figure of
// the last second stays as it was.
TEST_F(MergeManagerTest, TheTickShowsASteadyIncome) {
    board->ConsolidateIncome(1500.0);
    game.Advance(1.0);
    EXPECT_EQ(game.LabelText("IncomeLabel"), "1.5k/second");
    EXPECT_EQ(board->GetLastConsolidatedIncome(), 1500.0);
    // The tick moves the collected sum to the last second's figure and starts again at zero.
    EXPECT_EQ(board->Income().Consolidated(), 0.0);
    game.Advance(1.0);
    // Two seconds have been counted so far, 1500 and 0, so the mean is 750.
    EXPECT_EQ(game.LabelText("IncomeLabel"), "750/second");
    EXPECT_EQ(board->GetLastConsolidatedIncome(), 0.0);
    // A whole window of new seconds pushes the 1500 out. Nothing and 528 take turns, so over an
    // even number of seconds the mean is 264.
    for (int second = 0; second < SteadyRate::kSeconds; ++second) {
        if (second % 2) board->ConsolidateIncome(528.0);  // 264 a second, paid unevenly
        game.Advance(1.0);
    }
    EXPECT_EQ(game.LabelText("IncomeLabel"), "264/second");
}

// In the synced style a payment is held back until the next tick. Whether its slot still has an
// item is decided when it is shown, not when it is added.
TEST_F(MergeManagerTest, SyncedPopoffsWaitForTheTick) {
    board->SetIncomeStyle(PopoffStyle::Synced);
    Lay({3, -1});
    Popoff* shown = Slot(0)->AssociatedPopoff();
    Popoff* gone = Slot(1)->AssociatedPopoff();
    ASSERT_NE(shown, nullptr);
    board->AddPopoff(Slot(0), 1500.0);
    board->AddPopoff(Slot(1), 7.0);  // stopped being active: shows nothing
    EXPECT_FALSE(shown->GetNode()->ActiveSelf());
    game.Advance(1.0);
    EXPECT_TRUE(shown->GetNode()->ActiveSelf());
    EXPECT_EQ(shown->popoffText->text, "+1.5k");
    EXPECT_FALSE(gone->GetNode()->ActiveSelf());
    EXPECT_TRUE(board->PendingPopoffs() <= 1u);  // at most the slot's own payment since
}

// The styles go from Off to Individual to Synced. The last two are stored as 0 and 1 under
// syncIncome. Coins are still heard while the style is Off.
TEST_F(MergeManagerTest, IncomeStylesCycleAndAreStored) {
    board->SetIncomeStyle(PopoffStyle::Off);
    EXPECT_EQ(game.LabelText("IncomeStyleButton"), "Off");
    int coins = Plays("coin");
    game.Advance(2.0);
    EXPECT_GE(Plays("coin"), coins + 1);
    board->CycleIncomeStyle();
    EXPECT_EQ(board->GetIncomeStyle(), PopoffStyle::Individual);
    EXPECT_EQ(SaveManager::GetInt("syncIncome", -1), 0);
    EXPECT_EQ(game.LabelText("IncomeStyleButton"), "Individual");
    board->CycleIncomeStyle();
    EXPECT_EQ(board->GetIncomeStyle(), PopoffStyle::Synced);
    EXPECT_EQ(SaveManager::GetInt("syncIncome", -1), 1);
}

TEST_F(MergeManagerTest, MultiplierLabelsAndTheirStoredValues) {
    // This starting text has two spaces before the factor, while the text written after a purchase
    // has one. The offline label keeps two in both cases.
    EXPECT_EQ(game.LabelText("GlobalMultiplierLabel"), "Current Income Multiplier:  x1");
    EXPECT_EQ(game.LabelText("OfflineTimeLabel"), "Max Offline Earnings:  4 hours");
    board->IncreaseGlobalMult(3);
    EXPECT_EQ(board->Income().GlobalMultiplier(), 3);
    EXPECT_EQ(game.LabelText("GlobalMultiplierLabel"), "Current Income Multiplier: x3");
    // Further purchases add up: 3 + 3 = 6. The first one replaced the starting factor of 1, which
    // is why it gave 3 and not 4.
    board->IncreaseGlobalMult(3);
    EXPECT_EQ(board->Income().GlobalMultiplier(), 6);
    EXPECT_EQ(SaveManager::GetInt("globalMult", 0), 6);
    board->IncreaseOfflineTime(2);
    EXPECT_EQ(game.LabelText("OfflineTimeLabel"), "Max Offline Earnings:  6 hours");
    EXPECT_EQ(SaveManager::GetInt("offlineMax", 0), 6);
}

// As long as the factor is 1, a purchase replaces it, so buying 1 changes nothing and the next 2
// gives 2 instead of 3. From then on purchases add: 2 + 2 = 4.
TEST_F(MergeManagerTest, FirstPurchaseOfOneLeavesTheFactorAtOne) {
    board->IncreaseGlobalMult(1);
    EXPECT_EQ(board->Income().GlobalMultiplier(), 1);
    board->IncreaseGlobalMult(2);
    EXPECT_EQ(board->Income().GlobalMultiplier(), 2);
    board->IncreaseGlobalMult(2);
    EXPECT_EQ(board->Income().GlobalMultiplier(), 4);
}

TEST_F(MergeManagerTest, StoredOptionsComeBackAfterARestart) {
    board->SetUseScientific(true);
    board->SetShowRunes(false);
    board->SetPowerSaver(true);
    // The argument is the state of the switch, the reverse of what is stored: true hides the
    // background and writes 0 to showBack, false shows it and writes 1.
    board->SetShowBackground(true);  // the switch hides the background
    EXPECT_FALSE(game.GetScene().FindNode("SmithyBackground")->ActiveSelf());
    EXPECT_EQ(SaveManager::GetInt("showBack", -1), 0);
    board->IncreaseGlobalMult(5);
    game.Restart();
    game.Step(1);
    // The board is looked up again after the restart, as the fixture's pointer belongs to the game
    // before it.
    const BoardOptions& options = game.Find<MergeManager>()->Options();
    EXPECT_TRUE(options.useScientific);
    EXPECT_FALSE(options.showRunes);
    EXPECT_TRUE(options.powerSaver);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_FALSE(options.showBackground);
    EXPECT_FALSE(game.GetScene().FindNode("SmithyBackground")->ActiveSelf());
    EXPECT_EQ(game.Find<MergeManager>()->Income().GlobalMultiplier(), 5);
    game.Find<MergeManager>()->SetShowBackground(false);
    EXPECT_TRUE(game.GetScene().FindNode("SmithyBackground")->ActiveSelf());
    EXPECT_EQ(SaveManager::GetInt("showBack", -1), 1);
}

TEST_F(MergeManagerTest, OptionSettersActOnlyOnAChange) {
    int clicks = Plays("Click");
    // These four values equal the ones in force at the start, so no click sounds and no key is
    // written. False for the background means that it is already showing.
    board->SetUseScientific(false);
    board->SetShowModifiedPopoff(true);
    board->SetShowBackground(false);
    board->SetSync(false);
    EXPECT_EQ(Plays("Click"), clicks);
    EXPECT_FALSE(SaveManager::HasKey("useScientific"));
    board->AddPopoff(Slot(0), 1.0);
    board->SetSync(true);
    // Turning sync on leaves no popoff waiting from before the switch.
    EXPECT_EQ(board->PendingPopoffs(), 0u);
    EXPECT_EQ(SaveManager::GetInt("syncIncome", -1), 1);
    EXPECT_EQ(board->GetIncomeStyle(), PopoffStyle::Synced);  // at once: the switch and style agree
    board->SetSync(false);
    EXPECT_EQ(board->GetIncomeStyle(), PopoffStyle::Individual);
}

TEST(MergeManagerOptionsTest, ASettingOfTheWrongKindIsLoggedAndTheRestStillLoad) {
    GameHarness game;
    game.Step(1);
    // Text under a key that is read as a number makes that one read fail. The multiplier keeps its
    // default of 1, while the options, the smithy and its catalogue load as usual.
    SaveManager::SetString("globalMult", "lots");
    SaveManager::SetInt("useScientific", 1);
    // The expected line and the log capture must be in place before the restart, since the error
    // is logged while the settings load.
    game.ExpectErrorLine("Invalid cast: store key \"globalMult\"");
    LogCapture log;
    game.Restart();
    game.Step(1);
    EXPECT_TRUE(log.ContainsError("store key \"globalMult\" holds text, read as int"));
    auto* board = game.Find<MergeManager>();
    EXPECT_EQ(board->Income().GlobalMultiplier(), 1);
    EXPECT_TRUE(board->Options().useScientific);
    EXPECT_EQ(board->SelectedShop(), "weaponSmith");
    EXPECT_EQ(board->GetMaxIndex(), 19);
}

TEST_F(MergeManagerSpawnTest, RemindersForAFillingBoardAndStoppedIncome) {
    Lay({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    std::vector<Notification> list;
    board->CompileNotifications(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].title, "Shop full!");
    EXPECT_EQ(list[0].seconds, 800);  // 10 slots × 5 s × 16
    EXPECT_EQ(list[1].title, "Income Stopped!");
    // The second reminder comes when the 4 hours of offline earnings are used up.
    EXPECT_EQ(list[1].seconds, 4 * 3600);

    board->FillShop();
    Slot(0)->SetupEmpty();
    list.clear();
    board->CompileNotifications(list);
    // One empty slot gives 1 × 5 × 16 = 80 seconds, which is raised to 300.
    EXPECT_EQ(list[0].seconds, 300);  // never sooner than five minutes
    board->FillShop();
    list.clear();
    board->CompileNotifications(list);
    // A full board has nothing left to fill, so just the reminder about income remains.
    EXPECT_EQ(list.size(), 1u);
}

// The board adds different figures to different events: multiplier and offline hours to a
// purchase, the highest item to an unlock, and nothing to a reset. Separate maps keep them from
// mixing.
TEST_F(MergeManagerTest, AnalyticsParametersOfTheBoard) {
    board->IncreaseGlobalMult(3);
    Lay({8, 8});
    ASSERT_TRUE(board->Merge(Slot(0), Slot(1)));  // the highest item reached is 9
    AnalyticsParameters purchase, unlock, reset;
    board->OnTrackedEvent(AnalyticsEvent::Purchase, purchase);
    board->OnTrackedEvent(AnalyticsEvent::NewItemUnlock, unlock);
    board->OnTrackedEvent(AnalyticsEvent::Reset, reset);
    EXPECT_EQ(purchase["GoldMult"], AnalyticsValue(std::int32_t{3}));
    EXPECT_EQ(purchase["MaxOffline"], AnalyticsValue(std::int32_t{4}));
    EXPECT_EQ(unlock["MaxItem"], AnalyticsValue(std::int32_t{9}));
    EXPECT_TRUE(reset.empty());
}

TEST(MergeManagerCatalogueTest, LookupsFollowTheCurrentSmithy) {
    // The game runs on the real content here, so expected values are taken from the catalogue and
    // no item counts or names are written into the test.
    GameHarness game(YARROWEN_SOURCE_CONTENT_DIR);
    game.Step(1);
    auto* board = game.Find<MergeManager>();
    const auto& smithies = board->GetSmithies();
    EXPECT_EQ(board->GetMaxIndex(), static_cast<int>(smithies[0].shopItems.size()) - 1);
    EXPECT_EQ(board->GetName(board->GetMaxIndex()), smithies[0].shopItems.back().itemName);
    board->SelectShop(2, false);
    EXPECT_EQ(board->GetItemData(0).itemName, smithies[2].shopItems[0].itemName);
    EXPECT_EQ(board->GetTextureAt(0), "item/" + smithies[2].id + "/0");
    ColourProfile p = board->GetColourProfile(ItemColour::Red, SecondaryColour::Gold);
    // The catalogue is kept in a variable because the pointers below point into its lists.
    const SmithyCatalogue catalogue = SmithyCatalogue::FromContent(game.Session().GetContent());
    const ItemColourWrapper* red = nullptr;
    for (const auto& w : catalogue.colourWrappers)
        if (w.colourID == ItemColour::Red && !red) red = &w;
    // As with red, the first wrapper with a matching id is the one compared, even if the list
    // holds another.
    const SecondaryColourWrapper* gold = nullptr;
    for (const auto& w : catalogue.secondaryWrappers)
        if (w.colourID == SecondaryColour::Gold && !gold) gold = &w;
    ASSERT_TRUE(red && gold);
    // A profile joins two sources: the main colour and value come from the item colour, the
    // banding from the secondary colour.
    EXPECT_EQ(p.mainColour, red->mainColour);
    EXPECT_EQ(p.bandingColour, gold->colour);
    EXPECT_EQ(p.bandingValue, gold->bandingValue);
    EXPECT_EQ(p.mainValue, red->mainValue);
}

}  // namespace
}  // namespace yr::test
