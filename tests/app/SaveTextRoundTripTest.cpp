/*
 * Checks that a save survives being turned into a line of text and back. The fixture plays a short
 * game and quits so that a save lies on disk, then SaveTool exports, imports and dumps it, called
 * directly in two tests and as a built command in the third. Saves are compared through their
 * dump, or byte by byte where nothing at all may change. The tool writes to string streams shared
 * by the whole fixture, so a test clears a stream before it reads one call's output from it.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/SaveTool.h"
#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/NumberFormat.h"
#include "harness/GameHarness.h"
#include "platform/DataDirLock.h"
#include "platform/RealFileSystem.h"
#include "platform/TaggedTestSupport.h"
#include "progression/UpgradeController.h"

namespace yr {
namespace {

class SaveTextRoundTripTest : public testing::Test {
  protected:
    // A game played for a while: merges, an upgrade, a minute of income, then quit.
    void Play() {
        game.Step(2);
        auto* board = game.Find<MergeManager>();
        // Two equal items side by side, so that the drag from slot 0 to slot 1 is a merge.
        board->GetSlot(0)->SetupAtIndex(1, false);
        board->GetSlot(1)->SetupAtIndex(1, false);
        game.Drag(0, 1);
        // Enough gold for the three levels bought next, which the round trip test finds again as
        // currentSpeedLevel 3.
        game.Find<CurrencyController>()->AddCurrency(Currency::Gold, 1e6);
        game.Run("call UpgradeController.BuyBatch 1 3");
        game.Advance(60);
        // Read before quitting, while the controller is still in play; the import's summary is
        // compared with it later.
        gold = game.Find<CurrencyController>()->currentGold;
        game.Quit();
    }
    // Empties the shared output first, so text from an earlier Export is gone unless the caller
    // has copied it. The check is not fatal, since a function that returns a value cannot use
    // ASSERT.
    std::string Dump() {
        out.str("");
        EXPECT_EQ(tool.Dump(save), SaveTool::kOk) << err.str();
        return out.str();
    }

    // The order of these members matters, as they are initialised from top to bottom: the tool is
    // built from files, out and err, data asks the game for its folder, and save is built from
    // data.
    test::GameHarness game;
    RealFileSystem files;
    std::ostringstream out, err;
    SaveTool tool{files, out, err};
    std::filesystem::path data = game.DataDir();
    std::filesystem::path save = data / "Yarrowen1/saveData.txt";
    double gold = 0.0;
};

// The save is exported, replaced by that of an erased game, then imported again. The result must
// match in the dump, and a restarted game must also play from it.
TEST_F(SaveTextRoundTripTest, ExportEraseImportGivesBackTheSameSave) {
    Play();
    const std::string original = Dump();
    // Dump has just written to the same stream; without this the exported line would begin with
    // the dump.
    out.str("");
    ASSERT_EQ(tool.Export(save), SaveTool::kOk) << err.str();
    const std::string line = out.str();

    // Erased as a player erases: the options' button, then a new game that saves on quitting.
    game.Restart();
    game.Step(2);
    game.Click("OptionsButton");
    game.Advance(0.6);
    game.Click("EraseProgressButton");
    game.Advance(0.6);
    game.Click("EraseConfirmButton");
    game.Step(3);
    game.Quit();
    // The save on disk must really differ by now, or the equality after the import would prove
    // nothing.
    ASSERT_NE(Dump(), original);

    std::istringstream in(line);
    out.str("");
    ASSERT_EQ(tool.Import(data, "-", in), SaveTool::kOk) << err.str();
    // The summary has to describe the imported game: gold is the amount from Play, before the
    // erase.
    EXPECT_NE(
        out.str().find(": gold " + NumberFormat::Display(gold, false) + ", smithies 1, hearts 0"),
        std::string::npos)
        << out.str();
    EXPECT_EQ(Dump(), original);
    bool kept = false;
    // Searched by its beginning, because the name of the kept copy goes on after "replaced-".
    for (const auto& entry : std::filesystem::directory_iterator(data / "Yarrowen1"))
        kept = kept || entry.path().filename().string().starts_with("saveData.txt.replaced-");
    EXPECT_TRUE(kept) << "the replaced save is kept";

    game.Restart();
    game.Step(2);
    EXPECT_EQ(game.Find<UpgradeController>()->currentSpeedLevel, 3) << "the game plays it";
}

TEST_F(SaveTextRoundTripTest, ARefusedLineOrAGameOnTheFolderChangesNothing) {
    Play();
    out.str("");
    ASSERT_EQ(tool.Export(save), SaveTool::kOk);
    const std::string line = out.str();
    const Bytes before = test::ReadBytes(save);
    // One text that is no save line at all, and a real one cut in half, which starts correctly but
    // is incomplete.
    for (const std::string& bad : {std::string("hello"), line.substr(0, line.size() / 2)}) {
        std::istringstream in(bad);
        err.str("");
        EXPECT_EQ(tool.Import(data, "-", in), SaveTool::kNo) << bad;
        EXPECT_NE(err.str().find("nothing was changed"), std::string::npos) << err.str();
    }
    // The test takes the folder's lock itself, in the place of a running game. The line offered
    // next is the complete one, so the lock is the only reason left to refuse it.
    std::unique_ptr<DataDirLock> running;
    std::string message;
    ASSERT_EQ(DataDirLock::TryAcquire(data, running, message), DataDirLock::Outcome::Acquired);
    std::istringstream in(line);
    EXPECT_EQ(tool.Import(data, "-", in), SaveTool::kGameRunning);
    EXPECT_EQ(test::ReadBytes(save), before);
    // Counts the entries of the folder: the save alone, with no "replaced-" copy beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "Yarrowen1"),
                            std::filesystem::directory_iterator()),
              1)
        << "no copy was made either";

    // A damaged save is not exported.
    running.reset();
    // The same save without its last three bytes. Export has to refuse it instead of making a line
    // that could not be imported.
    test::WriteBytes(save, Bytes(before.begin(), before.end() - 3));
    EXPECT_EQ(tool.Export(save), SaveTool::kNo);
}

// The command line itself, when the tool has been built beside the tests.
TEST_F(SaveTextRoundTripTest, TheCommandLineExportsAndImportsThroughFilesAndStandardInput) {
    const std::filesystem::path binary =
        std::filesystem::path(YARROWEN_BINARY_DIR) / "yarrowen-save";
    if (!std::filesystem::exists(binary)) GTEST_SKIP() << "yarrowen-save not built";
    Play();
    const std::string original = Dump();
    const std::string lineFile = (data / "line.txt").string();
    // Gives the tool's exit code through the shell, or -1 if it did not end normally. The
    // arguments are pasted in as they stand, so redirections work and paths need their own quotes.
    auto run = [&](const std::string& args) {
        const int status = std::system((binary.string() + " " + args).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const std::string dir = "'" + data.string() + "'";
    ASSERT_EQ(run("export " + dir + "/Yarrowen1/saveData.txt > '" + lineFile + "'"), 0);
    // The first import thus finds no save to replace. The second one, from standard input, goes
    // over the save the first has written; both must give the same dump.
    std::filesystem::remove(save);
    EXPECT_EQ(run("import " + dir + " '" + lineFile + "' > /dev/null"), 0);
    EXPECT_EQ(Dump(), original);
    EXPECT_EQ(run("import " + dir + " - < '" + lineFile + "' > /dev/null"), 0);
    EXPECT_EQ(Dump(), original);
    EXPECT_EQ(run("echo not-a-save | " + binary.string() + " import " + dir + " - 2>/dev/null"),
              SaveTool::kNo);
    // A file that cannot be read and a missing argument are kFailed, apart from kNo, which is the
    // answer to a line that was read and refused.
    EXPECT_EQ(run("import " + dir + " /no/such/file 2>/dev/null"), SaveTool::kFailed);
    EXPECT_EQ(run("import 2>/dev/null"), SaveTool::kFailed);
}

}  // namespace
}  // namespace yr
