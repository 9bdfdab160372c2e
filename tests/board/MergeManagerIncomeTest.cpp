#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/BoardTestSupport.h"
#include "board/IncomeCurve.h"
#include "board/Popoff.h"
#include "foundation/NumberFormat.h"
#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "platform/Time.h"

namespace yr::test {
namespace {

class MergeManagerIncomeTest : public BoardTest {
  protected:
    // Slot 0's runes add half its income, slot 1's give it an even chance of double income.
    void GiveRunes() {
        Slot(0)->SetRune(0, Rune(RuneEffect::Earnings, Tier::Rare));
        Slot(0)->SetRune(1, Rune(RuneEffect::Earnings, Tier::Common));
        Slot(1)->SetRune(0, Rune(RuneEffect::Fortune, Tier::Legendary));
        Slot(1)->SetRune(1, Rune(RuneEffect::Fortune, Tier::Epic));
    }
};

TEST_F(MergeManagerIncomeTest, TheMultipliersMultiply) {
    board->IncreaseGlobalMult(4);
    CurrencyController::Instance()->soulMultiplier = 1.5;  // 50 soul gems
    board->SetIncomeMultiplier(3.0f);
    board->ActivateX2Boost();
    EXPECT_EQ(board->GlobalIncomeMultiplier(), 6.0);
    EXPECT_EQ(board->IncomeMultiplier(), 36.0);
    board->DeactivateX2Boost();
    board->SetIncomeMultiplier(0.5f);
    EXPECT_EQ(board->IncomeMultiplier(), 6.0);
}

TEST_F(MergeManagerIncomeTest, ASmithysOffsetShiftsTheCurve) {
    EXPECT_EQ(board->GetMoneyEarnedAtLevel(0), 2.0);
    EXPECT_EQ(board->GetMoneyEarnedAtLevel(3), 30.0);
    board->SelectShop(1, false);  // its income starts five levels up
    EXPECT_EQ(board->GetMoneyEarnedAtLevel(0), 126.0);
}

TEST_F(MergeManagerIncomeTest, BoardFiguresAndTimeAway) {
    Lay({3, 3, 3, 1, 0, 0, -1});  // 100 gold a second
    GiveRunes();
    EXPECT_EQ(board->GetGoldPerSecond(), 100.0);
    EXPECT_EQ(board->GetTotalGPS(), 100.0 + 15.0 + 15.0);
    EXPECT_EQ(board->GetEarnings(3 * 3600.0), 108000.0);
    EXPECT_EQ(board->GetEarnings(100000.0), 144000.0);  // counted as 4 hours
    EXPECT_EQ(board->GetEarnings(-60.0), 0.0);
    EarnElsewhere(50.0);
    Lay({3, 3, 3, 1, 0, 0, -1});
    GiveRunes();
    EXPECT_EQ(board->GetEarnings(600.0), 9000.0);
    double start = Gold();
    board->AddHoursOfIncome(2);
    EXPECT_EQ(Gold(), start + 2 * 3600.0 * 150.0);
}

TEST_F(MergeManagerIncomeTest, BaseIncomeShowsWhileTheGoldGrowsByTheFullAmount) {
    board->SetShowModifiedPopoff(false);
    board->IncreaseGlobalMult(4);
    Lay({3});
    double start = Gold();
    game.Advance(2.5);
    double gained = Gold() - start;
    EXPECT_GT(gained, 0.0);
    EXPECT_EQ(std::fmod(gained, 30.0 * 4), 0.0);  // whole payments of 30 × 4
    EXPECT_EQ(game.LabelText("IncomeLabel"), "30/second");
    EXPECT_EQ(Slot(0)->AssociatedPopoff()->popoffText->text, "+30");
}

// The gold a new game has after `seconds`: the spawn countdown and every slot's income timer
// replayed frame by frame from the rules, each item of level 0 paying 2 gold.
double ExpectedGold(double startGold, float spawnTime, int slots, int frames) {
    const float dt = static_cast<float>(1.0 / 60.0);
    float countdown = 0.0f;
    std::vector<float> untilIncome(slots, 1.0f);
    int filled = 0;
    long payments = 0;
    for (int frame = 0; frame < frames; ++frame) {
        if (countdown >= spawnTime) {
            if (filled < slots) {
                ++filled;
                countdown -= spawnTime;
            }
        } else {
            countdown += dt * 1.0f * 1.0f;
        }
        for (int s = 0; s < filled; ++s) {
            untilIncome[s] -= dt;
            if (untilIncome[s] < 0.0f) {
                ++payments;
                untilIncome[s] += 1.0f;
            }
        }
    }
    return startGold + 2.0 * static_cast<double>(payments);
}

TEST(MergeManagerEarningTest, ANewGameFillsTheBoardAndEarnsWhatTheCurveSays) {
    GameHarness game;
    auto* board = game.Find<MergeManager>();
    double start = CurrencyController::Instance()->currentGold;
    EXPECT_EQ(start, 50.0);
    game.Advance(120.0);
    EXPECT_EQ(board->GetEmptySlots(), 0);
    for (int i = 0; i < board->SlotCount(); ++i) EXPECT_EQ(board->GetSlot(i)->ItemIndex(), 0);
    EXPECT_GE(board->View().countdownSlider->value, 1.0f);  // the next spawn waits for room
    double expected = ExpectedGold(start, 5.0f, 20, 120 * 60);
    EXPECT_EQ(CurrencyController::Instance()->currentGold, expected);
    EXPECT_GT(expected, start + 2.0 * 20 * 20);  // at least 20 seconds of a full board
    EXPECT_EQ(game.LabelText("GoldCounter"), NumberFormat::Letters(expected));
}

}  // namespace
}  // namespace yr::test

namespace yr::test {
namespace {

class IncomeLineTest : public BoardTest {};

TEST_F(IncomeLineTest, TheIncomeLineCountsEverySmithyAndTheSmithiesScreenThisOne) {
    board->SetShowModifiedPopoff(false);
    EarnElsewhere(50.0);
    Lay({3});                                  // 30 gold a second here
    game.Advance(SteadyRate::kSeconds + 2.5);  // a window of seconds in which both paid
    EXPECT_EQ(game.LabelText("IncomeLabel"), "80/second");
    EXPECT_EQ(board->SteadyIncomeHere(), 30.0);
}

TEST_F(IncomeLineTest, AMergedItemShowsNoNumberOfTheItemsBeforeIt) {
    Lay({3, 3});
    game.Advance(1.2);  // both have paid and show their number
    ASSERT_TRUE(Slot(1)->AssociatedPopoff()->GetNode()->ActiveSelf());
    board->Merge(Slot(0), Slot(1));
    EXPECT_FALSE(Slot(1)->AssociatedPopoff()->GetNode()->ActiveSelf());
    EXPECT_FALSE(Slot(0)->AssociatedPopoff()->GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace yr::test
