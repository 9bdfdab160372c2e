/*
 * Takes one achievement through its three tiers and up to the maximum in a running game. The
 * merges statistic is set by script, the reward is claimed by button or script, and the row, the
 * gems paid and the ready flag are read back. The steps build on each other: a claim moves the row
 * to the next tier, so their order matters.
 */
#include "rewards/AchievementController.h"

#include <gtest/gtest.h>

#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "harness/GameHarness.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "rewards/AchievementSlot.h"

namespace yr {
namespace {

// A copy of what the row shows at one moment, which a later claim cannot change while the checks
// run.
struct RowState {
    std::string current;
    std::string reward;
    bool red;
    bool claimable;
    int stars;
};

RowState Row(test::GameHarness& game) {
    AchievementSlot* slot = AchievementController::Instance()->achievementSlotDictionary["edge"];
    int stars = 0;
    // A star is lit for each tier claimed, so the count of active nodes should equal the current
    // tier.
    for (Node* star : slot->stars) stars += star->ActiveSelf() ? 1 : 0;
    return {slot->current->text, slot->reward->text, slot->reward->color == Color::Red(),
            game.ButtonInteractable("AchievementClaim_edge"), stars};
}

TEST(AchievementControllerTest, TiersShowAndPayAsTheyAreReached) {
    test::GameHarness game;
    game.Step(2);
    auto* achievements = AchievementController::Instance();
    ASSERT_NE(achievements, nullptr);
    auto* currency = CurrencyController::Instance();
    const double gems = currency->currentGems;
    EXPECT_FALSE(achievements->GetAchievementReady());
    // 150 merges pass the targets of 10 and 100 but not 1,000, so two tiers wait to be claimed,
    // one after the other.
    game.Run("call StatTracker.SetStat merges 150");
    game.Run("call AchievementController.OpenScreen");
    EXPECT_TRUE(achievements->GetAchievementReady());

    // `paid` is the total received before the tier is shown, not its own reward: 0, then 5, then 5
    // + 10 = 15.
    const struct {
        const char* current;
        const char* reward;
        bool red;
        bool claimable;
        double paid;
    } steps[] = {// A target passed reads as reached; a reward is a gain, never a price in red.
                 {"10/10 ✓", "+5", false, true, 0},
                 {"100/100 ✓", "+10", false, true, 5},
                 {"150/1k", "+20", false, false, 15}};
    for (int tier = 0; tier < 3; ++tier) {
        SCOPED_TRACE(tier);
        const RowState row = Row(game);
        EXPECT_EQ(row.current, steps[tier].current);
        EXPECT_EQ(row.reward, steps[tier].reward);
        EXPECT_EQ(row.red, steps[tier].red);
        EXPECT_EQ(row.claimable, steps[tier].claimable);
        EXPECT_EQ(row.stars, tier);
        EXPECT_DOUBLE_EQ(currency->currentGems, gems + steps[tier].paid);
        // The third tier is not claimable yet, so the loop ends with two tiers claimed.
        if (row.claimable) game.Click("AchievementClaim_edge");
    }
    // Unmet: the claim pays nothing and the tier stays.
    game.Run("call AchievementController.Claim edge");
    EXPECT_DOUBLE_EQ(currency->currentGems, gems + 15);
    EXPECT_EQ(SaveManager::GetInt("achedge", 0), 2);
    EXPECT_FALSE(achievements->GetAchievementReady());

    // Exactly the target, which is enough. The claim adds 20 to the 15 already paid, 35 in total.
    game.Run("call StatTracker.SetStat merges 1000");
    game.Run("call AchievementController.Claim edge");
    EXPECT_DOUBLE_EQ(currency->currentGems, gems + 35);
    const RowState max = Row(game);
    EXPECT_EQ(max.current, "1k");
    EXPECT_EQ(max.reward, "MAX");
    EXPECT_FALSE(max.claimable);
    EXPECT_EQ(max.stars, 3);
    EXPECT_FALSE(achievements->GetAchievementReady());
    // At the maximum no further claim pays the last tier again.
    game.Run("call StatTracker.SetStat merges 100000");
    game.Run("call AchievementController.Claim edge");
    EXPECT_DOUBLE_EQ(currency->currentGems, gems + 35);

    // After a restart the tier can come only from the save data.
    game.Restart();
    game.Step(2);
    EXPECT_EQ(AchievementController::Instance()->Find("edge")->currentTier, 3);
}

}  // namespace
}  // namespace yr
