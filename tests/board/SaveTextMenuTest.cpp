/*
 * Drives the menu that carries a save out and in as one line of text, through the clipboard or a
 * file in the data folder. Each test runs its own game with the menu already open, changes the
 * gold so that the old and new state can be told apart, and presses the real buttons. An accepted
 * line first opens a confirmation, and the save is replaced only after that; a refused line leaves
 * the file and the gold as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "board/SaveTextMenu.h"
#include "foundation/CurrencyController.h"
#include "harness/GameHarness.h"
#include "platform/Clipboard.h"
#include "platform/Label.h"
#include "platform/SaveText.h"
#include "platform/Services.h"
#include "platform/TaggedTestSupport.h"

namespace yr {
namespace {

class SaveTextMenuTest : public testing::Test {
  protected:
    void SetUp() override {
        game.Step(2);
        game.Click("OptionsButton");
        game.Advance(0.6);
        game.Click("SaveTextButton");
        game.Advance(0.6);
    }
    RecordingClipboard& Clipboard() {
        // The cast to a reference throws if the service in place is not the recording clipboard,
        // so a wrong setup fails at once.
        return dynamic_cast<RecordingClipboard&>(Services::SystemClipboard());
    }
    double Gold() { return game.Find<CurrencyController>()->currentGold; }
    void SetGold(double gold) {
        // AddCurrency takes a difference, which may be negative: going from 123456 to 5 adds
        // -123451.
        game.Find<CurrencyController>()->AddCurrency(Currency::Gold, gold - Gold());
        game.Step(1);
    }
    std::filesystem::path SavePath() const { return game.DataDir() + "/Yarrowen1/saveData.txt"; }
    std::string Status() { return game.LabelText("SaveTextStatus"); }

    test::GameHarness game;
};

TEST_F(SaveTextMenuTest, ACopiedGameComesBackAfterTheConfirmation) {
    SetGold(123456);
    game.Click("SaveTextCopyButton");
    const std::string line = Clipboard().text;
    const SaveText::Decoded copied = SaveText::Decode(line);
    ASSERT_TRUE(copied.Ok()) << line;
    EXPECT_EQ(copied.bytes, test::ReadBytes(SavePath())) << "the line is the save as it is now";
    EXPECT_NE(Status().find("Copied"), std::string::npos);

    SetGold(5);
    game.Click("SaveTextPasteButton");
    game.Advance(0.6);
    EXPECT_NE(game.LabelText("SaveImportConfirmText").find("Gold: 123k"), std::string::npos)
        << game.LabelText("SaveImportConfirmText");
    EXPECT_EQ(Gold(), 5.0) << "nothing changes before the confirmation";
    game.Click("SaveImportReplaceButton");
    game.Step(2);
    EXPECT_EQ(Gold(), 123456.0) << "the scene restarted on the imported save";
    // The save that was replaced must remain beside the new one, under a name that begins with the
    // old file name.
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(SavePath().parent_path()))
        kept = kept || entry.path().filename().string().starts_with("saveData.txt.replaced-");
    EXPECT_TRUE(kept);
}

TEST_F(SaveTextMenuTest, KeepMineAndRefusedLinesChangeNothing) {
    SetGold(777);
    game.Click("SaveTextCopyButton");
    // Taken after the copy, so the comparison at the end covers only what the pastes do.
    const Bytes before = test::ReadBytes(SavePath());
    game.Click("SaveTextPasteButton");
    game.Advance(0.6);
    game.Click("SaveImportKeepButton");
    game.Advance(0.6);
    // The list is built in full before the first turn, so cutting 40 characters from the clipboard
    // still sees the good line although the loop then overwrites it.
    for (const std::string& bad : {std::string("not a save"), Clipboard().text.substr(0, 40),
                                   std::string("yarrowen:9:00000000:AAAA")}) {
        Clipboard().text = bad;
        game.Click("SaveTextPasteButton");
        EXPECT_NE(Status().find("Nothing was changed"), std::string::npos)
            << bad << ": " << Status();
        EXPECT_FALSE(game.GetScene().FindNode("SaveImportConfirm")->ActiveSelf()) << bad;
    }
    Clipboard().text.clear();
    game.Click("SaveTextPasteButton");
    EXPECT_NE(Status().find("holds no text"), std::string::npos) << "an empty clipboard";
    game.Step(2);
    EXPECT_EQ(test::ReadBytes(SavePath()), before);
    EXPECT_EQ(Gold(), 777.0);
}

TEST_F(SaveTextMenuTest, TheFileInTheDataFolderCarriesTheLine) {
    const std::string file = game.DataDir() + "/" + SaveTextMenu::kFileName;
    game.Click("SaveTextLoadButton");
    EXPECT_NE(Status().find("There is no"), std::string::npos) << Status();
    SetGold(4242);
    game.Click("SaveTextFileButton");
    EXPECT_NE(Status().find(file), std::string::npos) << Status();
    SetGold(1);
    // The script call must lead to the same confirmation as the button, which is why the Replace
    // button is pressed next.
    EXPECT_EQ(game.Run("call SaveTextMenu.LoadFromFile"), "");
    game.Advance(0.6);
    game.Click("SaveImportReplaceButton");
    game.Step(2);
    EXPECT_EQ(Gold(), 4242.0);
    // A script may hand the line over itself.
    const Bytes bytes = test::ReadBytes(file);
    // The file holds one byte more than the line itself, and it is left out before the line goes
    // into a command.
    const std::string line(bytes.begin(), bytes.end() - 1);
    EXPECT_EQ(game.Run("call SaveTextMenu.ImportText " + line), "");
    EXPECT_TRUE(game.GetScene().FindNode("SaveImportConfirm")->ActiveSelf());
}

}  // namespace
}  // namespace yr
