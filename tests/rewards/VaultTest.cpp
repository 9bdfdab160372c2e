#include "rewards/Vault.h"

#include <gtest/gtest.h>

#include "board/BoardTestSupport.h"
#include "board/NewItemDisplay.h"
#include "foundation/SaveManager.h"
#include "helpers/TestAdHub.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "rewards/VaultScreen.h"

namespace yr::test {
namespace {

class VaultTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        hub = TestAdHub::AddTo(game.GetScene());
        vault = Vault::Instance();
        ASSERT_NE(vault, nullptr);
    }
    double Gems() { return CurrencyController::Instance()->currentGems; }
    void MergeTimes(int merges) {
        for (int i = 0; i < merges; ++i) {
            Lay({0, 0});
            ASSERT_TRUE(board->Merge(Slot(0), Slot(1)));
        }
    }
    void Restart() {
        game.Restart();
        game.Step(1);
        board = game.Find<MergeManager>();
        hub = TestAdHub::AddTo(game.GetScene());
        vault = Vault::Instance();
    }
    bool NoticeShown() { return game.GetScene().FindNode("VaultTopNotice")->ActiveSelf(); }

    TestAdHub* hub = nullptr;
    Vault* vault = nullptr;
};

TEST_F(VaultTest, PastTheDailyAllowanceMergeGemsGoIntoTheVault) {
    board->SetupGemChance(400);  // every merge makes a gem
    const double gems = Gems();
    MergeTimes(30);
    EXPECT_EQ(Gems(), gems + 30);
    EXPECT_EQ(game.LabelText("VaultDailyGems"), "30/30");
    EXPECT_FALSE(NoticeShown());
    MergeTimes(1);
    EXPECT_EQ(Gems(), gems + 30);
    EXPECT_EQ(SaveManager::GetInt("gemsInVault", -1), 1);
    EXPECT_EQ(SaveManager::GetInt("gemsToday", -1), 30);
    EXPECT_EQ(game.LabelText("VaultGems"), "1");
    EXPECT_EQ(game.LabelText("VaultTopCount"), "1");
    EXPECT_TRUE(NoticeShown());
    game.Find<NewItemDisplay>()->CloseInstant();
    ASSERT_EQ(game.Run("click VaultTopButton"), "");
    EXPECT_FALSE(NoticeShown());  // seen
}

TEST_F(VaultTest, AnotherDeviceDateGivesAFreshAllowance) {
    board->SetupGemChance(400);  // every merge makes a gem
    MergeTimes(31);
    game.DeviceClock().Advance(24 * 3600);
    Restart();
    EXPECT_EQ(SaveManager::GetInt("gemsToday", -1), 0);
    EXPECT_EQ(SaveManager::GetInt("gemsInVault", -1), 1);  // the vault keeps its gems
    EXPECT_EQ(game.LabelText("VaultDailyGems"), "0/30");

    // Without a restart: the first gem after midnight counts towards the new day.
    board->SetupGemChance(400);  // every merge makes a gem
    MergeTimes(30);
    game.DeviceClock().Advance(-24 * 3600);  // a date moved back is another day too
    const double gems = Gems();
    MergeTimes(1);
    EXPECT_EQ(Gems(), gems + 1);
    EXPECT_EQ(SaveManager::GetInt("gemsToday", -1), 1);
    EXPECT_EQ(SaveManager::GetInt("gemsInVault", -1), 2);  // the 50th merge's gem
}

TEST_F(VaultTest, ClaimAllPaysEverythingFromThirty) {
    vault->AddGemsToVault(29);
    vault->SetupButtons();
    EXPECT_FALSE(game.ButtonInteractable("VaultClaimAllButton"));
    EXPECT_TRUE(game.GetScene().FindNode("VaultNeedsThirty")->ActiveSelf());
    vault->AddGemsToVault(1);
    ASSERT_EQ(game.Run("click MoreButton"), "");  // the vault sits in the bar's drawer
    ASSERT_EQ(game.Run("click VaultButton"), "");
    game.Step(30);
    const double gems = Gems();
    ASSERT_EQ(game.Run("click VaultClaimAllButton"), "");
    EXPECT_EQ(Gems(), gems + 30);
    EXPECT_EQ(SaveManager::GetInt("gemsInVault", -1), 0);
    EXPECT_TRUE(game.GetScene().FindNode("VaultNeedsThirty")->ActiveSelf());
}

TEST_F(VaultTest, ClaimTenPaysOnceAndCoolsDownOnTheTrustedClock) {
    vault->AddGemsToVault(25);
    vault->OpenScreen();
    game.Step(30);
    EXPECT_TRUE(game.ButtonInteractable("VaultClaimTenButton"));
    const double gems = Gems();
    ASSERT_EQ(game.Run("call Vault.ClaimTen"), "");
    vault->screen->CloseInstant();  // the result comes after the screen closed
    hub->Finish(AdResult::Success);
    hub->Finish(AdResult::Success);  // and a second time
    EXPECT_EQ(Gems(), gems + 10);
    EXPECT_EQ(SaveManager::GetInt("gemsInVault", -1), 15);
    EXPECT_EQ(game.LabelText("VaultClaimTenCount"), "Again in 30:00");
    EXPECT_FALSE(game.ButtonInteractable("VaultClaimTenButton"));

    game.DeviceClock().Advance(3600);  // does not shorten the cooldown
    game.TrustedClock().Advance(29 * 60 + 55);
    game.Advance(1.0);
    EXPECT_EQ(game.LabelText("VaultClaimTenCount"), "Again in 00:05");
    Restart();
    EXPECT_EQ(game.LabelText("VaultClaimTenCount"), "Again in 00:05");
    game.TrustedClock().Advance(5);
    game.Advance(1.0);
    EXPECT_EQ(game.LabelText("VaultClaimTenCount"), "");
    EXPECT_TRUE(vault->claimTen->interactable);
    // Opened again once the cooldown is over, it still takes a claim; with too few gems it
    // says what it needs.
    vault->OpenScreen();
    EXPECT_TRUE(vault->claimTen->interactable);
    vault->ClaimGems();
    EXPECT_FALSE(vault->claimTen->interactable);
    EXPECT_EQ(game.LabelText("VaultClaimTenCount"), "Needs 10 gems in the vault");
}

TEST_F(VaultTest, AFailedSkippedOrOrphanedClaimPaysNothing) {
    vault->AddGemsToVault(25);
    const double gems = Gems();
    for (AdResult result : {AdResult::Fail, AdResult::Skip}) {
        vault->ClaimTen();
        hub->Finish(result);
    }
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(vault->resettingTenTimer);
    vault->ClaimTen();
    AdResultCallback late = hub->callbacks.back();
    Restart();
    late(AdResult::Success);  // the vault that asked is gone
    EXPECT_EQ(SaveManager::GetInt("gemsInVault", -1), 25);
    EXPECT_EQ(SaveManager::GetString("tenClaimTime", ""), "");
}

}  // namespace
}  // namespace yr::test
