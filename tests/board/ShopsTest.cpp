// Smithies: selection, unlocking, saved boards, catch-up, prestige reset and the shops screen.
#include <gtest/gtest.h>

#include "board/UnlockCelebration.h"
#include "foundation/DateText.h"
#include "platform/Button.h"

#include <sstream>

#include "app/ScriptRunner.h"
#include "foundation/PackedText.h"

#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "board/NewItemDisplay.h"
#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "harness/GameHarness.h"
#include "platform/Log.h"
#include "progression/ShopsScreen.h"

namespace yr {
namespace {

// ---- Packed texts ----

TEST(ShopsTextTest, RunesComeOutOfARunesText) {
    // An empty text is valid and means no runes.
    EXPECT_TRUE(MergeManager::GetRunesFromData("").empty());
    // A question mark parts the slots, the number before the equals sign is the slot, and hash
    // signs part its rune places. Each rune is effect|tier: 1|0 is Haste, Common and 0|4 is
    // Earnings, Legendary. Places left blank, such as the first one of slot 3, are skipped, so the
    // list has three runes and not six.
    const auto runes = MergeManager::GetRunesFromData("0=1|0##?3=#2|1#0|4");
    ASSERT_EQ(runes.size(), 3u);
    EXPECT_EQ(runes[0], (Rune{RuneEffect::Haste, Tier::Common}));
    EXPECT_EQ(runes[1], (Rune{RuneEffect::Fortune, Tier::Uncommon}));
    EXPECT_EQ(runes[2], (Rune{RuneEffect::Earnings, Tier::Legendary}));
    EXPECT_TRUE(MergeManager::GetRunesFromData("2=##?5=").empty());
}

// ---- In the running game ----

class ShopsTest : public testing::Test {
  protected:
    void SetUp() override {
        game.Step(2);
        board = game.Find<MergeManager>();
        currencies = game.Find<CurrencyController>();
        ASSERT_TRUE(board && currencies);
        // The tests below use smithies 1 and 2 by index.
        ASSERT_GE(board->GetSmithies().size(), 3u);
    }

    CenterToObject* Slot(int i) { return board->GetSlot(i); }
    // Empties slots from `from` up to but not including `to`.
    void Empty(int from, int to) {
        for (int i = from; i < to; ++i) Slot(i)->SetupEmpty();
    }
    // Selecting happens while the overlay is opaque, within a second of asking.
    void SwitchTo(int index) {
        board->Transition(index);
        game.Advance(1.0);
    }

    test::GameHarness game;
    // Both pointers belong to the running scene. After a restart they must be looked up again
    // before use.
    MergeManager* board = nullptr;
    CurrencyController* currencies = nullptr;
};

TEST_F(ShopsTest, AShortBoardTextEmptiesTheRestAndBadEntriesAreEmpty) {
    // -1 marks an empty slot while 0 is the first item of the line, so the two must not be
    // confused. Only five entries are given; the slots after them have to be cleared and not left
    // as they were.
    SaveManager::SetString("weaponSmith", "3#-1#0#x#99");
    ASSERT_TRUE(board->LoadLevel());
    EXPECT_EQ(Slot(0)->State(), TileState::Active);
    EXPECT_EQ(Slot(0)->ItemIndex(), 3);
    EXPECT_EQ(Slot(1)->State(), TileState::Empty);
    EXPECT_EQ(Slot(2)->ItemIndex(), 0);
    EXPECT_EQ(Slot(3)->State(), TileState::Empty) << "not a number";
    EXPECT_EQ(Slot(4)->State(), TileState::Empty) << "beyond the item line";
    for (int i = 5; i < board->SlotCount(); ++i) EXPECT_EQ(Slot(i)->State(), TileState::Empty);
    // Saving writes the two bad entries back as -1, so the text is well formed after one load.
    EXPECT_EQ(board->GetSaveData().substr(0, 13), "3#-1#0#-1#-1#");
    SaveManager::SetString("weaponSmith", "");
    // An empty text counts as no stored board, and the caller learns this from the result.
    EXPECT_FALSE(board->LoadLevel());
}

TEST_F(ShopsTest, UnlockableOnceTheGatingSmithyReachesItsRequirement) {
    struct Case {
        const char* gateKey;
        int highest;
        int smithy;
        bool unlockable;
    };
    // armourSmith needs weaponSmith at 5 this round; arcaneSmith needs armourSmith at 3.
    const Case cases[] = {{"weaponSmithHighestThisRound", 4, 1, false},
                          {"weaponSmithHighestThisRound", 5, 1, true},
                          {"armourSmithHighestThisRound", 2, 2, false},
                          {"armourSmithHighestThisRound", 3, 2, true}};
    // The cases share one save and build on each other: the keys set by earlier turns stay set.
    // Meeting the requirement makes a smithy available but does not open it.
    for (const Case& c : cases) {
        SaveManager::SetInt(c.gateKey, c.highest);
        EXPECT_EQ(board->GetShopUnlockable(c.smithy), c.unlockable) << c.gateKey << c.highest;
        EXPECT_FALSE(board->GetShopUnlocked(c.smithy));
    }
    EXPECT_TRUE(board->GetShopUnlocked(0));
    EXPECT_TRUE(board->GetShopUnlockable(0));
    board->UnlockShop(2);
    EXPECT_TRUE(board->GetShopUnlocked(2));
    // The default "x" tells a missing key from an empty text, so this shows that unlocking wrote
    // an empty board for the smithy.
    EXPECT_EQ(SaveManager::GetString("arcaneSmith", "x"), "");
}

TEST_F(ShopsTest, UnlockingASmithyThatIsAlreadyOpenKeepsItsBoard) {
    SaveManager::SetInt("armourSmithUnlocked", 1);
    // The first smithy has no flag set here and counts as open all the same. Since a first
    // unlocking writes an empty board, doing it again on an open smithy would wipe the player's
    // items.
    for (const char* id : {"weaponSmith", "armourSmith"}) {
        SaveManager::SetString(id, "3#-1#0");
        board->UnlockShop(id == std::string("weaponSmith") ? 0 : 1);
        EXPECT_EQ(SaveManager::GetString(id), "3#-1#0") << id;
    }
    EXPECT_TRUE(board->GetShopUnlocked(1));
}

TEST_F(ShopsTest, TheShopsScreenSellsASmithyThatUnlocksWhenFirstEntered) {
    auto* shops = game.Find<ShopsScreen>();
    ASSERT_TRUE(shops);
    shops->Open();
    game.Step(1);
    EXPECT_EQ(game.LabelText("ShopPerSecond"), "PER SECOND");
    EXPECT_FALSE(game.ButtonInteractable("ShopEnterButton")) << "already here";
    EXPECT_TRUE(game.GetScene().FindNode("ShopLocked1")->ActiveSelf());
    game.Click("ShopButton1");  // a closed smithy still answers, with what it needs
    EXPECT_EQ(game.LabelText("ShopMessage").rfind("Locked: forge ", 0), 0u)
        << game.LabelText("ShopMessage");
    EXPECT_TRUE(game.GetScene().FindNode("ShopGoal")->ActiveSelf());

    // Two items at index 4 merge into one at index 5. That raises the round's record to 5, which
    // is just what armourSmith asks of weaponSmith.
    Slot(0)->SetupAtIndex(4, false);
    Slot(1)->SetupAtIndex(4, false);
    ASSERT_TRUE(board->Merge(Slot(0), Slot(1)));  // the first item 5 of the round
    ASSERT_EQ(board->HighestThisRound(), 5);
    ASSERT_EQ(SaveManager::GetInt("weaponSmithHighestThisRound"), 5);
    // A merge into an item not made before brings up its own display, which is closed here before
    // the shops screen is used again.
    game.Find<NewItemDisplay>()->CloseInstant();
    game.Advance(1.0);  // the screen refreshes itself once a second
    EXPECT_FALSE(game.GetScene().FindNode("ShopLocked1")->ActiveSelf());
    // The third smithy looks at armourSmith's record, not weaponSmith's, so it stays locked.
    EXPECT_TRUE(game.GetScene().FindNode("ShopLocked2")->ActiveSelf());
    game.Click("ShopButton1");
    EXPECT_EQ(game.LabelText("ShopPerSecond"), "TO UNLOCK");
    EXPECT_EQ(game.LabelText("ShopCostEarnings"), "1k");
    EXPECT_FALSE(game.ButtonInteractable("ShopUnlockButton")) << "50 gold is not enough";

    currencies->AddCurrency(Currency::Gold, 2000);
    game.Advance(1.0);
    // Read right before the click, because the board goes on earning while time passes.
    const double before = currencies->currentGold;
    game.Click("ShopUnlockButton");
    // The closing screen lets presses through; a bound press still reaching it pays nothing.
    game.GetScene().FindNode("ShopUnlockButton")->GetComponent<Button>()->Click();
    // The tolerance of 40 leaves room for income but not for a second payment of 1000.
    EXPECT_NEAR(currencies->currentGold, before - 1000, 40.0);
    EXPECT_FALSE(board->GetShopUnlocked(1)) << "paid, not yet entered";
    EXPECT_TRUE(game.GetScene().FindNode("UnlockBanner")->ActiveSelf()) << "celebrated first";
    EXPECT_EQ(board->CurrentShop(), 0);
    // The move to the new smithy begins only after the celebration, so the wait covers its length
    // and a second for the fade.
    game.Advance(UnlockCelebration::kSeconds + 1.0);
    EXPECT_EQ(board->CurrentShop(), 1);
    EXPECT_EQ(board->SelectedShop(), "armourSmith");
    EXPECT_TRUE(board->GetShopUnlocked(1));
    // The default of -1 shows that the key was really written. The record left behind in
    // weaponSmith is 5, so a value carried over would show up here.
    EXPECT_EQ(SaveManager::GetInt("armourSmithHighestThisRound", -1), 0)
        << "a new smithy does not inherit the record of the one left";
    EXPECT_FALSE(game.GetScene().FindNode("SmithyOverlay")->ActiveSelf());
}

TEST_F(ShopsTest, QuittingDuringTheFadeAfterPayingKeepsTheSmithyPaidFor) {
    // Setting the stored record stands in for the merge, as the requirement is read from the save.
    SaveManager::SetInt("weaponSmithHighestThisRound", 5);
    currencies->AddCurrency(Currency::Gold, 2000);
    auto* shops = game.Find<ShopsScreen>();
    shops->Open();
    game.Step(1);
    game.Click("ShopButton1");
    game.Click("ShopUnlockButton");
    // Taken after the payment, so a refund or a second charge on restart would miss it.
    const double paidGold = currencies->currentGold;
    game.Quit();  // before the fade has entered the smithy
    game.Restart();
    board = game.Find<MergeManager>();
    currencies = game.Find<CurrencyController>();
    EXPECT_NEAR(currencies->currentGold, paidGold, 1.0) << "the payment stays made";
    // Enterable is wider than unlocked: it covers a smithy that is paid for but has not been
    // entered yet. Only entering turns it into an unlocked one.
    EXPECT_TRUE(board->GetShopEnterable(1)) << "and the smithy stays bought";
    game.Find<ShopsScreen>()->Open();
    game.Step(1);
    game.Click("ShopButton1");
    // The offer to pay must be gone, or the player could be charged twice for the same smithy.
    EXPECT_FALSE(game.GetScene().FindNode("ShopUnlockButton")->ActiveSelf());
    game.Click("ShopEnterButton");
    game.Advance(1.0);
    EXPECT_EQ(board->CurrentShop(), 1);
    EXPECT_TRUE(board->GetShopUnlocked(1));
}

TEST_F(ShopsTest, SwitchingToAnotherSmithyAndBackKeepsBothBoards) {
    SaveManager::SetInt("armourSmithUnlocked", 1);
    board->PauseSpawn(true);  // nothing lands on either board during the fades
    board->FillShop();
    // Slots 0 to 4 keep items, and slot 0 gets item 7 so that this board differs from a freshly
    // filled one.
    Empty(5, board->SlotCount());
    Slot(0)->SetupAtIndex(7, false);
    const std::string first = board->GetSaveData();
    SwitchTo(1);
    ASSERT_EQ(board->CurrentShop(), 1);
    EXPECT_EQ(board->GetName(0), "Test Helmet 0");
    board->FillShop();
    Empty(2, board->SlotCount());
    const std::string second = board->GetSaveData();
    SwitchTo(0);
    EXPECT_EQ(board->GetSaveData(), first);
    // The smithy left behind goes on earning at the rate stored under its name. The default of -1
    // makes a missing key fail, and the next check rules out two equal zeros.
    EXPECT_DOUBLE_EQ(board->Income().OtherShopsGold(),
                     SaveManager::GetDouble("armourSmithGPS", -1));
    EXPECT_GT(board->Income().OtherShopsGold(), 0.0);
    SwitchTo(1);
    EXPECT_EQ(board->GetSaveData(), second);
}

TEST_F(ShopsTest, MissedSpawnsComeBackAtASixteenthOfTheRate) {
    SaveManager::SetInt("armourSmithUnlocked", 1);
    SaveManager::SetInt("armourSmithUpgrade1", 30);  // speed level 30: a spawn time of 2 s
    SwitchTo(1);
    // The counts below rest on this spawn time, so the test stops if the upgrade gives another
    // one.
    ASSERT_FLOAT_EQ(board->Spawning().SpawnTime(), 2.0f);
    struct Case {
        int emptySlots;
        int placed;
    };
    // Ten minutes at 2 s: floor(300 × 0.0625) = 18 spawns due.
    for (Case c : {Case{20, 18}, Case{3, 3}}) {
        // The board is filled first, so only the chosen slots are free. With 20 free, all 18
        // spawns land; with 3 free, the other 15 are dropped.
        board->FillShop();
        Empty(0, c.emptySlots);
        const DateTime now = game.TrustedClock().Now();
        board->HandleReturnToShop(now.AddSeconds(-600));
        EXPECT_EQ(board->GetEmptySlots(), c.emptySlots - c.placed) << c.emptySlots;
    }
    // Leaving the board and coming back later does the same through the stored time.
    board->FillShop();
    Empty(0, 20);
    // Leaving stores the time of the trusted clock, and returning after 600 seconds reads it back:
    // 18 of the 20 free slots fill and 2 remain.
    board->SelectShop(0, false);
    game.TrustedClock().Advance(600);
    board->SelectShop(1, false);
    EXPECT_EQ(board->GetEmptySlots(), 2);
}

TEST_F(ShopsTest, APauseStoresBothTimesAndAResumeCatchesUpOnTheTrustedClock) {
    board->FillShop();
    Empty(0, 20);
    game.Pause();
    // The two times come from different clocks: the general one from the device, the one for the
    // smithy from the trusted clock. Only the second decides how many spawns are owed.
    EXPECT_EQ(SaveManager::GetString("timeLeft"), SaveDateTime(game.DeviceClock().Now()));
    EXPECT_EQ(SaveManager::GetString("weaponSmithLeft"), SaveDateTime(game.TrustedClock().Now()));
    game.DeviceClock().Advance(-100000);  // the player winds the device clock: ignored
    game.TrustedClock().Advance(800);     // 800 / 5 / 16 = 10 spawns
    game.Resume();
    // 10 of the 20 free slots are filled. Had the device clock counted, the time away would have
    // been negative.
    EXPECT_EQ(board->GetEmptySlots(), 10);
}

TEST_F(ShopsTest, APrestigeResetLocksTheSmithiesAndReturnsToTheFirst) {
    // Gives both later smithies a state that a reset has to clear, and slot levels that it has to
    // keep.
    for (const char* id : {"armourSmith", "arcaneSmith"}) {
        SaveManager::SetInt(std::string(id) + "Unlocked", 1);
        SaveManager::SetInt(std::string(id) + "HighestThisRound", 6);
        SaveManager::SetDouble(std::string(id) + "GPS", 123.0);
        SaveManager::SetString(std::string(id) + "SlotLvls", "2#1");
    }
    SaveManager::SetString("arcaneSmithRunes", "0=1|0##?3=#2|1#0|4");
    SaveManager::SetString("weaponSmithRunes", "1=2|2##");
    SaveManager::SetInt("armourSmithMax", 6);
    // Starts the reset from the third smithy, so that the return to the first one is a real
    // change.
    SwitchTo(2);
    board->FillShop();
    board->ResetShop();
    EXPECT_EQ(board->CurrentShop(), 0);
    EXPECT_EQ(board->GetEmptySlots(), board->SlotCount());
    EXPECT_EQ(board->Income().OtherShopsGold(), 0.0);
    EXPECT_EQ(board->HighestThisRound(), 0);
    for (int i = 1; i < 3; ++i) {
        EXPECT_FALSE(board->GetShopUnlocked(i));
        // weaponSmith's record gates the second smithy and armourSmith's gates the third. Both
        // records are cleared, so neither can be bought until the player forges up to it again.
        EXPECT_FALSE(board->GetShopUnlockable(i)) << "their gates are back at 0";
    }
    for (const char* id : {"weaponSmith", "armourSmith", "arcaneSmith"}) {
        // The default of -1 makes sure the reset wrote a 0 and did not just remove the key.
        EXPECT_EQ(SaveManager::GetInt(std::string(id) + "HighestThisRound", -1), 0) << id;
        EXPECT_EQ(SaveManager::GetDouble(std::string(id) + "GPS", -1), 0.0) << id;
    }
    EXPECT_EQ(SaveManager::GetString("arcaneSmithRunes", "x"), "");
    EXPECT_EQ(SaveManager::GetString("weaponSmithRunes"), "1=2|2##") << "the first keeps its runes";
    // The kept text 1=2|2 must also be in force on the board: slot 1 carries Fortune at tier Rare.
    EXPECT_EQ(Slot(1)->GetRune(0), (Rune{RuneEffect::Fortune, Tier::Rare}));
    EXPECT_EQ(SaveManager::GetString("armourSmithSlotLvls"), "2#1") << "slot levels stay";
    // The best item ever made outlives the reset, unlike the record of the round.
    EXPECT_EQ(SaveManager::GetInt("armourSmithMax"), 6);
}

// Every item a saved board held is still in its slot when the board comes back.
void ExpectBoardKept(const std::string& saved, const std::string& now) {
    const auto before = packed::Split(saved, '#');
    const auto after = packed::Split(now, '#');
    // The loop below uses one index for both lists, so a difference in length has to stop here.
    ASSERT_EQ(before.size(), after.size());
    int items = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] == "-1") continue;  // a spawn may have landed there since
        ++items;
        EXPECT_EQ(after[i], before[i]) << "slot " << i;
    }
    // Without this, a board saved empty would pass, as every slot would be skipped.
    EXPECT_GT(items, 3);
}

// Plays the same switch as the fixture test, but by script and with spawning left on. New items
// may land during the fades, so the boards are compared slot by slot and not as whole texts.
TEST(ShopsScenarioTest, SwitchingToAnUnlockedSmithyAndBackKeepsBothBoards) {
    test::GameHarness game;
    game.Step(2);
    SaveManager::SetInt("armourSmithUnlocked", 1);
    auto* board = game.Find<MergeManager>();
    // The wait at the end covers the fade; a script that went on at once would still act on the
    // old board.
    const char* toArmour = "click ShopsButton\nclick ShopButton1\nclick ShopEnterButton\nwait 1\n";
    const char* toWeapons = "click ShopsButton\nclick ShopButton0\nclick ShopEnterButton\nwait 1\n";
    std::ostringstream out, err;
    auto play = [&](const std::string& text) {
        std::istringstream script(text);
        // ASSERT leaves only this lambda, so after a failed script the test itself goes on and
        // later checks may fail too.
        ASSERT_EQ(RunScript(game.Session(), script, out, err), 0) << err.str();
    };
    // The wait lets items spawn, then dragging slot 0 onto slot 1 merges two items of index 0 into
    // one of index 1. The display of the new item is closed before the next script clicks
    // anything.
    play("wait 40\ndrag 0 1\nwait 2\nclick NewItemCloseButton\nwait 1\n");
    play(toArmour);
    ASSERT_EQ(board->CurrentShop(), 1);
    // Read after the switch, so this is the text that leaving the smithy stored.
    const std::string weapons = SaveManager::GetString("weaponSmith");
    play("wait 30\ndrag 0 1\nwait 2\nclick NewItemCloseButton\nwait 1\n");
    play(toWeapons);
    ASSERT_EQ(board->CurrentShop(), 0);
    const std::string armour = SaveManager::GetString("armourSmith");
    ExpectBoardKept(weapons, board->GetSaveData());
    // Shows that the merge took place before the board was saved. Otherwise the comparison would
    // cover only spawned items.
    EXPECT_EQ(packed::Split(weapons, '#')[1], "1") << "the merged sword";
    play(toArmour);
    ExpectBoardKept(armour, board->GetSaveData());
    EXPECT_EQ(packed::Split(armour, '#')[1], "1") << "the merged shield";
}

}  // namespace
}  // namespace yr

namespace yr {
namespace {

// The smithy last chosen is remembered across a restart, but it is used only while it is still
// open; otherwise the game starts in the first.
TEST(LastShopTest, ANewStartOpensTheSmithyThePlayerWasLastIn) {
    test::GameHarness game;
    game.Step(2);
    auto* board = game.Find<MergeManager>();
    board->UnlockShop(1);
    board->SelectShop(1, false);
    game.Quit();
    game.Restart();
    // The old pointer went with the old scene, so the board is looked up anew.
    board = game.Find<MergeManager>();
    EXPECT_EQ(board->CurrentShop(), 1);
    SaveManager::SetInt("armourSmithUnlocked", 0);  // as a reset closes it
    game.Quit();
    game.Restart();
    EXPECT_EQ(game.Find<MergeManager>()->CurrentShop(), 0);
}

}  // namespace
}  // namespace yr
