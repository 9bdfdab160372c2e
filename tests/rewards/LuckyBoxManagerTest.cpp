/*
 * Exercises lucky boxes from the granting of runes to the opening animation, using console
 * commands, clicks and direct calls. A series shows its first valid box and keeps the remaining
 * ones in a saved queue, which is worked off either by pressing done or by the next game start.
 * Runes are credited when a box appears, not when it is opened, so the tests compare the total
 * number held with the stored queue.
 */
#include <gtest/gtest.h>

#include "foundation/StatTracker.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Random.h"
#include "progression/ColourHelper.h"
#include "progression/TreatTestSupport.h"
#include "rewards/LuckyBoxKeys.h"
#include "rewards/LuckyBoxManager.h"
#include "rewards/RewardSlot.h"

namespace yr::test {
namespace {

using T = Tier;

class LuckyBoxManagerTest : public TreatTest {
  protected:
    // The base set-up has to come first. The pointer is taken only once, so the tests that restart
    // the game do not use it after the restart.
    void SetUp() override {
        TreatTest::SetUp();
        boxes = LuckyBoxManager::Instance();
        ASSERT_NE(boxes, nullptr);
    }
    // Adds up the counts over all effects and tiers, so a test can check how many runes were
    // granted without knowing which ones were drawn.
    int Held() {
        int total = 0;
        for (int e = 0; e < kRuneEffectCount; ++e)
            for (int t = 0; t < kTierCount; ++t)
                total += RuneManager::Instance()->GetCount(static_cast<RuneEffect>(e),
                                                           static_cast<T>(t));
        return total;
    }
    // Looks at the whole chain of parents, so an active node under a hidden screen is not shown. A
    // name that finds no node also gives false.
    bool Shown(const std::string& node) {
        Node* n = game.GetScene().FindNode(node);
        return n && n->ActiveInHierarchy();
    }
    LuckyBoxManager* boxes = nullptr;
};

TEST_F(LuckyBoxManagerTest, ASeriesShowsTheFirstBoxAndStoresTheRest) {
    Run("call LuckyBoxManager.Setup 3,1,4");
    EXPECT_EQ(game.LabelText("LuckyBoxTitle"), "EPIC BOX");
    EXPECT_EQ(boxes->boxImage->sprite, "box/3");
    EXPECT_EQ(Stored(kBoxQueueKey), "1,4");
    EXPECT_EQ(Held(), 6);  // granted as soon as it shows

    game.Quit();
    game.Restart();
    game.Step(1);
    EXPECT_EQ(Held(), 6 + 4 + 9);  // the Uncommon and Legendary boxes, credited once
    EXPECT_EQ(Stored(kBoxQueueKey), "");
    // The second restart proves that the queue was emptied when it was credited: the total stays
    // at 6 + 4 + 9 = 19.
    game.Quit();
    game.Restart();
    game.Step(1);
    EXPECT_EQ(Held(), 19);
}

TEST_F(LuckyBoxManagerTest, DonePlaysTheQueueThenCloses) {
    Run("call LuckyBoxManager.Setup 3,1,4");
    // Each press moves one box from the queue to the screen and shortens the stored list, from
    // \"1,4\" to \"4\" to empty. With nothing left, the press closes the screen.
    Run("call LuckyBoxManager.PressDone");
    EXPECT_EQ(game.LabelText("LuckyBoxTitle"), "UNCOMMON BOX");
    EXPECT_EQ(Stored(kBoxQueueKey), "4");
    Run("call LuckyBoxManager.PressDone");
    EXPECT_EQ(game.LabelText("LuckyBoxTitle"), "LEGENDARY BOX");
    EXPECT_EQ(Stored(kBoxQueueKey), "");
    Run("call LuckyBoxManager.PressDone");
    EXPECT_FALSE(Shown("LuckyBoxScreen"));
    EXPECT_EQ(Held(), 6 + 4 + 9);
}

TEST_F(LuckyBoxManagerTest, TheOpeningRevealsOneRuneAtATimeAndOnlyThenLetsThemBeRead) {
    const int boxSounds = Plays("newItem"), revealSounds = Plays("staff");
    Run("call LuckyBoxManager.OpenMenu 2");  // rows of 3 and 2
    EXPECT_EQ(Plays("newItem"), boxSounds + 1);
    Run("call LuckyBoxManager.TapOpen");  // before it has slid in: nothing
    EXPECT_FALSE(Shown("LuckyBoxRows"));
    // The box accepts a tap only after sliding in, which ends between 1.4 and 1.6 seconds after
    // opening.
    game.Advance(1.4);
    EXPECT_FALSE(Shown("LuckyBoxTapToOpen"));
    game.Advance(0.2);
    ASSERT_TRUE(Shown("LuckyBoxTapToOpen"));
    Run("click LuckyBoxTapToOpen");
    EXPECT_EQ(StatTracker::Instance()->GetStat("luckyBox"), 1);
    EXPECT_TRUE(Shown("LuckyBoxRows"));
    EXPECT_TRUE(Shown("LuckyBoxPlace00"));
    EXPECT_FALSE(Shown("LuckyBoxPlace00Back"));  // not yet revealed
    EXPECT_FALSE(Shown("LuckyBoxPlace12"));      // the second row holds two
    EXPECT_FALSE(Shown("LuckyBoxRow2"));
    game.Advance(0.8);
    EXPECT_TRUE(Shown("LuckyBoxPlace00Back"));
    EXPECT_FALSE(Shown("LuckyBoxPlace01Back"));
    boxes->rows[0].rewardSlots[0]->Select();
    EXPECT_FALSE(Shown("LuckyBoxPopup"));  // the box is not all revealed
    EXPECT_FALSE(Shown("LuckyBoxDoneButton"));
    // The first of the five runes is already revealed, so five more delays are ample for the other
    // four and for the done button that follows them.
    game.Advance(5 * boxes->revealDelay + 0.1);
    EXPECT_TRUE(Shown("LuckyBoxPlace11Back"));
    EXPECT_TRUE(Shown("LuckyBoxDoneButton"));
    EXPECT_GE(Plays("staff"), revealSounds + 2);  // one a reveal, some fall in one sound period
    Run("click LuckyBoxPlace10");
    EXPECT_TRUE(Shown("LuckyBoxPopup"));
    // Place 10 is the first slot of the second row. The first row holds three runes, so this slot
    // shows the rune at index 3.
    const Rune& fourth = boxes->runes[3];
    EXPECT_EQ(game.LabelText("LuckyBoxPopupName"),
              runes->GetFormattedName(fourth.runeEffect, fourth.runeTier));
    Run("click LuckyBoxPopupCloseButton");
    Run("click LuckyBoxDoneButton");
    EXPECT_FALSE(Shown("LuckyBoxScreen"));
}

TEST_F(LuckyBoxManagerTest, TheWeightedTierDraw) {
    struct Case {
        std::vector<float> weights;
        float random;
        T tier;
    };
    // The draw is measured against the sum of the weights. With weights 0, 3, 1 the sum is 4, and
    // 0.9 × 4 = 3.6 lies past the 3 of Uncommon, so the result is Rare. Weights that are all zero
    // fall back to Common, a draw of exactly 1 still gives a tier, and a list shorter than the
    // number of tiers is allowed.
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 0.7f, T::Common},
        {{1, 1, 0, 0, 0}, 0.25f, T::Common},
        {{1, 1, 0, 0, 0}, 0.75f, T::Uncommon},
        {{0, 0, 0, 0, 2}, 1.0f, T::Legendary},
        {{0, 3, 1}, 0.9f, T::Rare},
    };
    for (const Case& c : cases) {
        LuckyBoxTemplate box;
        box.probabilities = c.weights;
        Random::QueueValues({c.random});
        EXPECT_EQ(boxes->GetRandomTier(box), c.tier) << c.random;
    }
}

TEST_F(LuckyBoxManagerTest, ALayoutFillsRowsInOrderAndHidesTheRest) {
    const std::vector<Rune> five(5, Rune(RuneEffect::Haste, T::Rare));
    // Two runes go in the first row and three in the second, so used[2] is already the first slot
    // of the second row. The returned slots follow the order of the runes.
    auto used = boxes->Setup({2, 3}, five);
    ASSERT_EQ(used.size(), 5u);
    EXPECT_EQ(used[1], boxes->rows[0].rewardSlots[1]);
    EXPECT_EQ(used[2], boxes->rows[1].rewardSlots[0]);
    EXPECT_FALSE(boxes->rows[0].rewardSlots[2]->GetNode()->ActiveSelf());
    EXPECT_FALSE(boxes->rows[2].rowObject->ActiveSelf());
    EXPECT_EQ(used[4]->foreground->GetColour("_TargetHue"),
              ColourHelper::Instance()->GetTierColour(T::Rare));
}

TEST_F(LuckyBoxManagerTest, SeriesWithoutABoxAreLoggedAndSkipped) {
    // None of the three entries names a box, so no screen opens and nothing is granted.
    Run("call LuckyBoxManager.Setup x,9,-1");
    EXPECT_FALSE(Shown("LuckyBoxScreen"));
    EXPECT_EQ(Held(), 0);
    EXPECT_EQ(game.Run("call LuckyBoxManager.OpenMenu 7"),
              "LuckyBoxManager.OpenMenu argument 1 must be from 0 to 4, not 7");
    EXPECT_FALSE(Shown("LuckyBoxScreen"));
    Run("call LuckyBoxManager.Setup 9,0,bad");
    EXPECT_EQ(game.LabelText("LuckyBoxTitle"), "COMMON BOX");
    EXPECT_EQ(Stored(kBoxQueueKey), "");

    SaveManager::SetString(kBoxQueueKey, "2,oops,8");
    game.Quit();
    game.Restart();
    game.Step(1);
    // The Common box shown earlier gave 3 runes. Of the stored entries only 2 is a valid box, and
    // it adds 5; the others are dropped and the queue is still cleared.
    EXPECT_EQ(Held(), 3 + 5);
    EXPECT_EQ(Stored(kBoxQueueKey), "");
}

}  // namespace
}  // namespace yr::test
