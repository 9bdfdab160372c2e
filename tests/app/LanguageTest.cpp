/*
 * Starts games through GameHarness and reads labels off the scene, to check that the words and
 * numbers a player sees follow the game's language. The broad test feeds a script of harness
 * commands to a German game and stops at markers in it, where ShownTextAudit compares the scene
 * with a TextRecord. The narrower tests pin exact wording: German text and decimal commas, texts
 * that change with their count, and a language picked in the options. That last one follows the
 * pick from the click through the preferences to a restarted game. Steps or game time are run
 * after a click before labels are read, because a screen's texts are checked only once it has had
 * time to open.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/CurrencyController.h"
#include "harness/GameHarness.h"
#include "platform/PreferenceStore.h"
#include "platform/lang/ShownTextAudit.h"
#include "platform/lang/TextRecord.h"
#include "platform/lang/Translator.h"

namespace yr::test {
namespace {

// A new game on the shipped content, in German, with every screen a player reaches opened
// once. "# check NAME" looks at the screen.
constexpr const char* kTour = R"(frames 2
# check the first start's question
click ShareStatsNoButton
frames 40
# check main
wait 11
drag 0 1
call CurrencyController.AddCurrency 0 1500
call CurrencyController.AddCurrency 1 600
wait 2
# check new item
click NewItemCloseButton
frames 40
# check after a merge
click OptionsButton
frames 40
# check options
click GameSettingsButton
frames 40
# check game settings
click GameSettingsCloseButton
frames 40
click CreditsButton
frames 40
# check credits
click CreditsCloseButton
frames 40
click EraseProgressButton
frames 40
# check erase
click EraseCancelButton
frames 40
click LanguageButton
frames 40
# check language
click LanguageCloseButton
frames 40
click WhatIsSharedButton
frames 40
# check what is shared
click SharedDataCloseButton
frames 40
click KeysButton
frames 40
# check keys
key escape
frames 40
click SaveTextButton
frames 40
# check save as text
click SaveTextCopyButton
frames 2
# check save copied
call SaveTextMenu.ImportText yarrowen:1:00000000:AAAA
frames 2
# check a line refused
click SaveTextCloseButton
frames 40
click PromoCodeButton
frames 40
# check promo code
call CheatCodes.Submit
frames 40
# check promo code error
click CheatErrorPopupCloseButton
frames 40
click CheatCloseButton
frames 40
click OptionsCloseButton
frames 40
click UpgradesButton
frames 40
# check upgrades
click UpgradeInfoButton
frames 40
# check upgrades explained
click TutorialInfoClose
frames 40
click UpgradeEpicTab
frames 40
# check epic upgrades
call EpicUpgradeController.Select hours1
frames 40
# check epic upgrade
call EpicUpgradeController.Select globalMult
frames 2
# check epic upgrade without an amount
click EpicPopupClose
frames 40
click UpgradeCloseButton
frames 40
click ShopsButton
frames 40
# check smithies
call ShopsScreen.Setup 1
frames 2
# check a locked smithy
click ShopsCloseButton
frames 40
call SoulGemMenu.Open
frames 40
# check hearts
call SoulGemMenu.OpenPopup
frames 2
# check hearts question
call SoulGemMenu.ClosePopup
call UIScreen.Close SoulGemMenu
frames 40
call RuneManager.CraftRune 0 0
tap 1
frames 40
# check slot menu
call SlotMenu.OpenUpgradeMenu
frames 40
# check slot upgrade
call UIScreen.Close SlotUpgradeScreen
frames 40
call UIScreen.Close SlotMenu
frames 40
click TreatsButton
frames 40
call RuneSelectionMenu.SelectRune 0 0
frames 2
# check treats
call UIScreen.Close TreatScreen
frames 40
call LuckyBoxManager.OpenMenu 3
frames 60
# check lucky box
call LuckyBoxManager.TapOpen
wait 5
# check lucky box opened
call LuckyBoxManager.PressDone
frames 40
call Vault.OpenScreen
frames 40
# check vault
call UIScreen.Close VaultScreen
frames 40
call BonusManager.OpenMenu
frames 40
# check bonuses
call UIScreen.Close BonusScreen
frames 40
call SpinWheel.OpenMenu
frames 40
# check wheel
call SpinWheel.FreeSpin
wait 12
# check wheel prize
call SpinWheel.Claim
frames 40
call UIScreen.Close SpinWheelScreen
frames 40
call DailyReward.OpenMenu
frames 40
# check daily reward
call DailyReward.OpenPopup 0
frames 2
# check daily reward day
call DailyReward.ClosePopup
call DailyReward.Close
frames 40
call AchievementController.OpenScreen
frames 40
# check achievements
call UIScreen.Close AchievementsScreen
frames 40
call InGameNotifications.DisplayNotification vault
frames 40
# check notice
call UIScreen.Close NoticePopup
frames 40
call BoostController.OpenBoostScreen
frames 40
# check boost
call UIScreen.Close BoostScreen
frames 40
click MoreButton
frames 2
# check drawer
click LibraryButton
frames 40
# check item library
click LibraryCloseButton
frames 40
click MoreButton
frames 2
click StatisticsButton
frames 40
# check statistics
)";

// Plays kTour line by line. The record is declared before the game, so it already exists while the
// game is being built and outlives it; the audit at each marker needs both. The commands build on
// each other: a screen left open or a click that finds nothing would change what the later markers
// look at.
TEST(LanguageTest, EveryScreenOfAGermanGameReadsInGerman) {
    TextRecord record;
    GameHarness game(YARROWEN_SOURCE_CONTENT_DIR, 1, "de");
    std::istringstream tour(kTour);
    int checks = 0;
    for (std::string line; std::getline(tour, line);) {
        // Only a line that begins with the marker is handled here; the rest goes to the game as a
        // command. The marker is 8 characters long, so substr(8) turns "# check main" into "main"
        // for the failure message.
        if (line.rfind("# check ", 0) == 0) {
            ++checks;
            // A label that fails is reported without ending the test, so one run lists the
            // untranslated labels of the whole tour, each with the name of its screen.
            for (const std::string& label : ShownTextAudit::Untranslated(game.GetScene(), record))
                ADD_FAILURE() << line.substr(8) << ": the code wrote " << label;
            continue;
        }
        // Run gives back an empty string when the command worked and the reason otherwise. This
        // one is fatal, unlike the label failures, since the steps after a failed command would
        // run on the wrong screen.
        ASSERT_EQ(game.Run(line), "") << line;
    }
    // Keeps the test from passing without having looked at anything, for example if the markers
    // were reworded and no longer matched the prefix. The tour has 42 markers, so a few may go
    // before this fails; new screens should add their own.
    EXPECT_GT(checks, 30);
}

// Exact German texts, where the tour above only asks whether a label was translated at all. It
// covers a word that is the same in both languages, a number inside a sentence and a text that
// depends on a count.
TEST(LanguageTest, GermanWordsAndNumbersOnTheScreens) {
    GameHarness game(YARROWEN_SOURCE_CONTENT_DIR, 1, "de");
    game.Step(2);
    // A new game already has 50 gold, as the 1050 after adding 1000 in the language choice test
    // shows. So 50 + 1450 = 1500, which the counter shortens to "1,5k" with the German decimal
    // comma.
    game.Run("call CurrencyController.AddCurrency 0 1450");
    EXPECT_EQ(game.LabelText("GoldCounter"), "1,5k");
    EXPECT_EQ(game.LabelText("UpgradesButtonText"), "Upgrades");
    game.Click("OptionsButton");
    game.Advance(0.6);
    EXPECT_EQ(game.LabelText("OptionsTitle"), "Optionen");
    EXPECT_EQ(game.LabelText("TextSizeButton"), "Schrift 100%");
    game.Click("OptionsCloseButton");
    game.Advance(0.6);
    game.Click("UpgradesButton");
    game.Advance(0.6);
    EXPECT_EQ(game.LabelText("UpgradeDescription1"), "5,0 \u2192 4,9 s je Stück");
    game.Run("call AchievementController.OpenScreen");
    // A goal of one takes the wording without a digit, while the goal of 10 below keeps its
    // number.
    EXPECT_EQ(game.LabelText("AchievementDescription_prestige"), "Einmal neu starten");
    EXPECT_EQ(game.LabelText("AchievementDescription_upgrades"), "10 Upgrades kaufen");
}

// A prestige goal of one reset once read "Prestige 1 times".
TEST(LanguageTest, CountedTextsTakeTheFormOfTheirCount) {
    // No language is passed here, and the expected texts are the English ones. The same two forms
    // are checked as in German: a goal of one reads "once", a goal of 50 reads "50 times".
    GameHarness game(YARROWEN_SOURCE_CONTENT_DIR);
    game.Step(2);
    game.Run("call AchievementController.OpenScreen");
    EXPECT_EQ(game.LabelText("AchievementDescription_prestige"), "Reset for hearts once");
    EXPECT_EQ(game.LabelText("AchievementDescription_merges"), "Merge 50 times");
}

// The options' choice plays on at once, with the progress and the options open, and is kept
// for the next start; a run's own language is not.
TEST(LanguageTest, TheLanguageChosenInTheOptionsIsKeptForTheNextStart) {
    GameHarness game(YARROWEN_SOURCE_CONTENT_DIR, 1, "");
    game.Step(2);
    game.Run("call CurrencyController.AddCurrency 0 1000");
    EXPECT_EQ(game.LabelText("UpgradesButtonText"), "Upgrades");
    game.Click("OptionsButton");
    game.Advance(0.6);
    game.Click("LanguageButton");
    game.Advance(0.6);
    // "Upgrades" is the same word in English and German, so the check before this cannot tell the
    // two apart. This title and the in-use mark below show that the game is still in English
    // before the pick.
    EXPECT_EQ(game.LabelText("LanguageTitle"), "Language");
    // A language is listed under its own name, so "Deutsch" is expected here although the game is
    // in English.
    EXPECT_EQ(game.LabelText("Language_de"), "Deutsch");
    EXPECT_TRUE(game.GetScene().FindNode("LanguageInUse_en")->ActiveSelf());
    EXPECT_FALSE(game.GetScene().FindNode("LanguageInUse_de")->ActiveSelf());
    game.Click("Language_de");
    // Two frames after the pick the labels must already be German, with no restart and with the
    // options still open.
    game.Step(2);
    EXPECT_EQ(game.LabelText("OptionsTitle"), "Optionen");
    EXPECT_EQ(game.LabelText("ShopsButtonText"), "Schmieden");
    EXPECT_TRUE(game.GetScene().FindNode("OptionsMenu")->ActiveSelf());
    // 50 gold at the start plus the 1000 added: switching the language must not reset or reload
    // the progress.
    EXPECT_DOUBLE_EQ(CurrencyController::Instance()->currentGold, 1050);
    EXPECT_EQ(game.Prefs().GetString("language"), "de");
    // The new start has to find the choice in the preferences. The code of the current Translator
    // is checked as well as a label, so that the language itself is proven and not just one text.
    game.Restart();
    game.Step(2);
    EXPECT_EQ(game.LabelText("ShopsButtonText"), "Schmieden");
    EXPECT_EQ(Translator::Current().Code(), "de");
}

}  // namespace
}  // namespace yr::test
