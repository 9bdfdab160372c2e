// The store inside the real game scene: quitting keeps the last change, autosave writes on
// its own, a cut save still starts the game, and scripts and buttons reach the store.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/SaveManager.h"
#include "harness/GameHarness.h"
#include "platform/ActionRegistry.h"
#include "platform/Log.h"
#include "platform/RealFileSystem.h"
#include "platform/TaggedCodec.h"
#include "platform/TaggedTestSupport.h"

namespace yr {
namespace {

class StoreSceneTest : public ::testing::Test {
  protected:
    // The store's own tests write keys of their own, which no subsystem claims.
    void SetUp() override { game.ExpectErrorLine("no subsystem claims it"); }

    std::filesystem::path SaveFile() const { return game.DataDir() + "/Yarrowen1/saveData.txt"; }
    TaggedEntries OnDisk() const { return TaggedCodec::DecodeStrict(test::ReadBytes(SaveFile())); }

    test::GameHarness game;
};

TEST(StoreClaimsTest, AWriteOfAKeyNoSubsystemClaimsIsAnErrorLineTheValueIsKept) {
    test::GameHarness game;
    game.ExpectErrorLine("Store key \"lastMove\" is written, but no subsystem claims it");
    LogCapture log;
    SaveManager::SetInt("globalMult", 2);           // the board's
    SaveManager::SetInt("weaponSmithUpgrade1", 3);  // a smithy's id and a claimed suffix
    SaveManager::SetString("statmerges", "4");      // the statistics' prefix
    EXPECT_FALSE(log.ContainsError("claims"));
    SaveManager::SetInt("lastMove", 41);
    EXPECT_TRUE(log.ContainsError("Store key \"lastMove\" is written, but no subsystem claims it"));
    EXPECT_EQ(SaveManager::GetInt("lastMove"), 41);
    SaveManager::SetInt("nosuchSmithUpgrade1", 1);  // a suffix on no smithy's id
    EXPECT_TRUE(log.ContainsError("\"nosuchSmithUpgrade1\""));
    game.ExpectErrorLine("\"nosuchSmithUpgrade1\"");
}

TEST_F(StoreSceneTest, AValueSetOneFrameBeforeQuittingIsThereAfterARestart) {
    game.Step();
    SaveManager::SetInt("lastMove", 41);
    SaveManager::SetDouble("lastGold", 1e300 / 3);
    game.Step();
    game.Quit();
    game.Restart();
    EXPECT_EQ(SaveManager::GetInt("lastMove"), 41);
    EXPECT_EQ(SaveManager::GetDouble("lastGold"), 1e300 / 3);
}

TEST_F(StoreSceneTest, TheSceneHoldsOneStoreThatAutosavesAndAnswersPrintKey) {
    ASSERT_NE(game.Find<SaveManager>(), nullptr);
    EXPECT_EQ(game.Find<SaveManager>(), SaveManager::Instance());
    EXPECT_EQ(game.GetScene().FindAllObjectsOfType<SaveManager>().size(), 1u);
    SaveManager::HasKey("start");  // the first lookup, as the managers make at start
    SaveManager::SetInt("gems", 12);
    game.Advance(SaveManager::kAutosaveSeconds + 0.1);
    EXPECT_NE(OnDisk().Find("gems"), nullptr);
    EXPECT_EQ(game.Run("print-key gems"), "");
    EXPECT_NE(game.Output().find("12\n"), std::string::npos);
    EXPECT_NE(game.Run("print-key nothingHere"), "");
}

// A fresh game that plays on before its first save (a headless day writes none for seconds of
// real time) looked for the missing file at every lookup: 8 failed stat calls a game second.
TEST_F(StoreSceneTest, AMissingSaveIsLookedForOnceUntilTheGameWritesOne) {
    class CountingFiles : public RealFileSystem {
      public:
        bool Exists(const Path& path) const override {
            ++looks;
            return RealFileSystem::Exists(path);
        }
        mutable int looks = 0;
    } files;
    SaveManager::Instance()->SetFileSystem(&files);
    game.Advance(SaveManager::kAutosaveSeconds - 1);  // the game looks things up; no save yet
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(files.looks, 0);
    ASSERT_TRUE(SaveManager::Save());
    const int afterSave = files.looks;
    game.Advance(2);
    EXPECT_EQ(files.looks, afterSave);
    EXPECT_EQ(SaveManager::GetInt("fresh", 3), 3);
    SaveManager::Instance()->SetFileSystem(nullptr);
}

TEST_F(StoreSceneTest, ASaveCutInsideAnEntryStartsTheGameAndLosesOnlyThatEntry) {
    game.ExpectErrorLine("is damaged at byte");
    SaveManager::SetInt("first", 1);
    SaveManager::SetString("second", "two");
    SaveManager::SetString("last", std::string(50, 'x'));
    game.Quit();
    // Whatever else the game saved stays ahead of the entry that is cut.
    TaggedEntries entries;
    for (const TaggedEntry& entry : OnDisk())
        if (entry.key != "last") entries.Set(entry.key, entry.value);
    const TaggedEntries others = entries;
    entries.Set("last", std::string(50, 'x'));
    Bytes bytes = TaggedCodec::Encode(entries);
    bytes.resize(bytes.size() - 20);
    test::WriteBytes(SaveFile(), bytes);
    game.Restart();
    game.Step(10);
    EXPECT_EQ(SaveManager::GetInt("first"), 1);
    EXPECT_EQ(SaveManager::GetString("second"), "two");
    EXPECT_FALSE(SaveManager::HasKey("last"));
    for (const TaggedEntry& entry : others)
        EXPECT_TRUE(SaveManager::HasKey(entry.key)) << entry.key;
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SaveFile().parent_path()))
        copies += entry.path().filename().string().rfind("saveData.txt.damaged-", 0) == 0;
    EXPECT_EQ(copies, 1);
}

TEST_F(StoreSceneTest, ButtonsCanBackUpAndEraseTheStore) {
    SaveManager::SetInt("gold", 3);
    ASSERT_TRUE(SaveManager::Save());
    ActionRegistry& actions = ActionRegistry::Global();
    ASSERT_TRUE(actions.Invoke("SaveManager.SaveBackup", {}));
    EXPECT_TRUE(std::filesystem::exists(game.DataDir() + "/Yarrowen1/Backup/backup0Data.txt"));
    ASSERT_TRUE(actions.Invoke("SaveManager.EraseData", {}));
    EXPECT_TRUE(OnDisk().Empty());
    EXPECT_EQ(SaveManager::GetInt("gold", -1), -1);
}

}  // namespace
}  // namespace yr
