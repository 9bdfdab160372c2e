// A store that survives its disk: damaged files are salvaged and kept aside, failed writes
// keep the changes and the autosave rhythm, backups rotate, and erasing starts a new game.
#include <sys/stat.h>

#include <random>

#include "platform/RealFileSystem.h"

#include "foundation/SaveManagerTestSupport.h"

namespace yr {
namespace {

using test::StoreTest;

TaggedEntries Sample() {
    return TaggedEntries{{"gold", std::int32_t{1250}},
                         {"name", std::string("Forge of Ash")},
                         {"mult", 1.5f},
                         {"pi", 3.141592653589793},
                         {"board", std::string(40, '#')}};
}

class StoreRecoveryTest : public StoreTest {
  protected:
    StoreRecoveryTest() : whole(TaggedCodec::Encode(Sample())) {
        spans = TaggedCodec::Decode(whole).spans;
    }
    // Starts over `bytes` and loads them.
    void StartOver(const Bytes& bytes) {
        PutSave(bytes);
        Crash();
        SaveManager::GetInt("load");
    }
    // Entry i of the sample kept with its value.
    bool Kept(std::size_t i) const {
        const TaggedValue* value = store->Data().Find(Sample()[i].key);
        return value && SameBits(*value, Sample()[i].value);
    }
    std::vector<std::string> DamagedCopies() const {
        return FilesStartingWith("saveData.txt.damaged-");
    }
    void RemoveDamagedCopies() {
        for (const std::string& copy : DamagedCopies())
            std::filesystem::remove(SaveFile().parent_path() / copy);
    }

    Bytes whole;
    std::vector<TaggedSpan> spans;
};

// Whatever the cut, the game starts, keeps every entry before it, and the next save leaves
// a whole file with the salvaged entries and the change; the damaged bytes are kept aside.
TEST_F(StoreRecoveryTest, ASaveCutAtAnyByteStartsWithEveryEntryBeforeTheCut) {
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const Bytes damaged(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        LogCapture log;
        StartOver(damaged);
        std::size_t before = 0;
        bool atBoundary = cut == 0;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const std::size_t end = spans[i].offset + spans[i].size;
            if (end <= cut) ++before;
            atBoundary = atBoundary || end == cut;
            EXPECT_EQ(Kept(i), end <= cut) << Sample()[i].key;
        }
        EXPECT_EQ(store->Data().Size(), before);
        const std::vector<std::string> copies = DamagedCopies();
        ASSERT_EQ(copies.size(), atBoundary ? 0u : 1u);
        if (!atBoundary) {
            EXPECT_TRUE(log.ContainsError("kept " + std::to_string(before) + " entries"));
            EXPECT_EQ(test::ReadBytes(SaveFile().parent_path() / copies[0]), damaged);
        }
        SaveManager::SetInt("after", 1);
        ASSERT_TRUE(SaveManager::Save());
        EXPECT_EQ(OnDisk().Size(), before + 1);
        RemoveDamagedCopies();
    }
}

TEST_F(StoreRecoveryTest, OtherDamageCostsOnlyTheDamagedEntry) {
    auto withBytes = [&](std::function<void(Bytes&)> damage) {
        Bytes bytes = whole;
        damage(bytes);
        return bytes;
    };
    // The top byte of the second entry's length: 0x7E, one length byte, the key, then 4 bytes.
    const std::size_t lengthTop = spans[1].offset + 2 + Sample()[1].key.size() + 3;
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<std::size_t> kept;
        bool damaged;
    };
    const Case cases[] = {
        {"flipped length byte",
         withBytes([&](Bytes& b) { b[lengthTop] ^= 0x40; }),
         {0, 2, 3, 4},
         true},
        {"trailing garbage",
         withBytes([](Bytes& b) {
             b.insert(b.end(), {0x00, 0x13, 0x7E});
         }),
         {0, 1, 2, 3, 4},
         true},
        {"stray byte at the head",
         withBytes([](Bytes& b) { b.insert(b.begin(), 0x00); }),
         {0, 1, 2, 3, 4},
         true},
        {"zero-length file", {}, {}, false},
        {"no entry at all", Bytes(300, 0x41), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t copiesBefore = DamagedCopies().size();
        StartOver(c.bytes);
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const bool expected = std::find(c.kept.begin(), c.kept.end(), i) != c.kept.end();
            EXPECT_EQ(Kept(i), expected) << Sample()[i].key;
        }
        EXPECT_EQ(DamagedCopies().size(), copiesBefore + (c.damaged ? 1 : 0));
        // Even with nothing changed the salvaged entries replace the damaged file.
        ASSERT_TRUE(SaveManager::Save());
        EXPECT_EQ(OnDisk().Size(), c.kept.size());
    }
}

// Random damage anywhere: the game starts, entries wholly before the damage survive, and
// the next save is a whole file.
TEST_F(StoreRecoveryTest, RandomDamageNeverStopsTheGame) {
    std::mt19937 random(99);
    for (int round = 0; round < 200; ++round) {
        Bytes bytes = whole;
        const std::size_t at =
            std::uniform_int_distribution<std::size_t>(0, whole.size() - 1)(random);
        const int how = std::uniform_int_distribution<int>(0, 2)(random);
        if (how == 0) bytes[at] = static_cast<std::uint8_t>(random());
        if (how == 1) bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
        if (how == 2) bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), 0x7E);
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_NO_THROW(StartOver(bytes));
        for (std::size_t i = 0; i < spans.size(); ++i) {
            if (spans[i].offset + spans[i].size <= at) {
                EXPECT_TRUE(Kept(i)) << Sample()[i].key;
            }
        }
        SaveManager::SetInt("after", round);
        ASSERT_TRUE(SaveManager::Save());
        ASSERT_FALSE(TaggedCodec::Validate(SaveBytes()));
        RemoveDamagedCopies();
    }
}

// Each way a write can fail: the old save stays, nothing pending is lost, no temporary file
// is left, and the autosave loop tries again on its next step.
TEST_F(StoreRecoveryTest, AFailedWriteKeepsTheOldSaveAndTheChangesAndAutosaveGoesOn) {
    const std::pair<FileFault, bool> cases[] = {
        {FileFault::Create, false},   {FileFault::Write, false}, {FileFault::FullDisk, false},
        {FileFault::Flush, false},    {FileFault::Close, false}, {FileFault::Rename, false},
        {FileFault::SyncFolder, true}};  // a failed folder sync comes after the rename
    std::int32_t value = 0;
    SaveManager::SetInt("gold", value);
    ASSERT_TRUE(SaveManager::Save());
    SaveManager::GetInt("load");  // starts the autosave loop
    for (const auto& [fault, replaced] : cases) {
        SCOPED_TRACE(static_cast<int>(fault));
        const Bytes old = SaveBytes();
        SaveManager::SetInt("gold", ++value);
        files.Inject(fault, -1);
        LogCapture log;
        EXPECT_FALSE(SaveManager::Save());
        StepPastAutosave();
        EXPECT_GE(files.Struck(fault), 2);
        EXPECT_TRUE(log.ContainsError("Could not save"));
        if (!replaced) {
            EXPECT_EQ(SaveBytes(), old);
        }
        EXPECT_TRUE(store->Changes().Contains("gold"));
        EXPECT_EQ(FilesStartingWith("saveData.txt.tmp").size(), 0u);
        files.Clear();
        StepPastAutosave();
        EXPECT_TRUE(store->Changes().Empty());
        EXPECT_TRUE(SameBits(*OnDisk().Find("gold"), value));
    }
}

// The autosave's write runs in the background; when it fails, its changes come back under
// whatever was set since, and the next step writes them.
TEST_F(StoreRecoveryTest, AFailedBackgroundWritePutsItsChangesBackUnderNewerValues) {
    SaveManager::SetInt("a", 1);
    SaveManager::SetInt("b", 1);
    files.Inject(FileFault::Flush);
    store->SaveChangesInBackground();
    EXPECT_TRUE(store->Changes().Empty());
    SaveManager::SetInt("b", 2);
    SaveManager::SetInt("c", 3);
    store->FinishWrites();
    EXPECT_EQ(
        store->Changes(),
        (TaggedEntries{{"a", std::int32_t{1}}, {"b", std::int32_t{2}}, {"c", std::int32_t{3}}}));
    EXPECT_FALSE(SaveExists());
    store->SaveChangesInBackground();
    Step();  // the next frame takes in the outcome
    EXPECT_TRUE(store->Changes().Empty());
    EXPECT_EQ(OnDisk(), store->Data());
}

// A salvaged file whose first (background) write fails is still replaced by the next save,
// even when nothing has changed since.
TEST_F(StoreRecoveryTest, AFailedBackgroundWriteOfASalvagedSaveIsWrittenByTheNextSave) {
    StartOver(Bytes(whole.begin(), whole.end() - 1));
    ASSERT_TRUE(store->Changes().Empty());
    files.Inject(FileFault::Flush);
    store->SaveChangesInBackground();
    store->FinishWrites();
    files.Clear();
    ASSERT_TRUE(SaveManager::Save());
    EXPECT_FALSE(TaggedCodec::Validate(SaveBytes()));
    EXPECT_EQ(OnDisk(), store->Data());
}

// A preference taken over while an autosave is being written stays in the preference file
// until a save holds it: the background write finishing must not make its deletion permanent.
TEST_F(StoreRecoveryTest, APreferenceTakenOverDuringABackgroundWriteStaysUntilItIsWritten) {
    prefs.SetInt("legacy", 9);
    EXPECT_EQ(SaveManager::GetInt("legacy"), 9);
    store->SaveChangesInBackground();
    prefs.SetInt("legacy2", 2);
    EXPECT_EQ(SaveManager::GetInt("legacy2"), 2);
    store->FinishWrites();
    EXPECT_EQ(prefs.saves, 0);  // "legacy2" is only in memory so far
    EXPECT_EQ(OnDisk().Find("legacy2"), nullptr);
    Step();  // the queued save
    EXPECT_EQ(prefs.saves, 1);
    EXPECT_NE(OnDisk().Find("legacy2"), nullptr);
}

// The first lookup of a start backs up the save and flushes the preferences; a key taken
// over from them by that same lookup must already be in the save file by then.
TEST_F(StoreRecoveryTest, TheStartsBackupDoesNotDropAPreferenceTakenOverBeforeItIsWritten) {
    PutSave(whole);
    Crash();
    prefs.SetInt("legacy", 9);
    EXPECT_EQ(SaveManager::GetInt("legacy"), 9);
    EXPECT_EQ(prefs.GetInt("latestBackup", -1), 0);
    ASSERT_GT(prefs.saves, 0);
    EXPECT_NE(OnDisk().Find("legacy"), nullptr);
}

TEST_F(StoreRecoveryTest, AnUnreadableSaveIsNeitherLostNorOverwritten) {
    PutSave(whole);
    Crash();
    files.Inject(FileFault::Read, -1);
    LogCapture log;
    EXPECT_EQ(SaveManager::GetInt("gold", -1), -1);
    EXPECT_TRUE(log.ContainsError("Failed to load Yarrowen1/saveData.txt"));
    SaveManager::SetInt("fresh", 1);
    EXPECT_FALSE(SaveManager::Save());
    EXPECT_EQ(SaveBytes(), whole);
    files.Clear();
    EXPECT_EQ(SaveManager::GetInt("gold", -1), 1250);  // the next lookup tries again
    ASSERT_TRUE(SaveManager::Save());
    EXPECT_EQ(OnDisk().Size(), Sample().Size() + 1);
}

TEST_F(StoreRecoveryTest, AFailedQueuedSaveCanBeQueuedAgainAndKeepsThePreferenceUntilWritten) {
    prefs.SetInt("legacy", 9);
    files.Inject(FileFault::Write, -1);
    EXPECT_EQ(SaveManager::GetInt("legacy"), 9);
    Step();
    EXPECT_FALSE(store->SaveQueued());
    EXPECT_EQ(prefs.saves, 0);  // the preference file still holds the value
    files.Clear();
    prefs.SetInt("legacy2", 2);
    SaveManager::GetInt("legacy2");
    EXPECT_TRUE(store->SaveQueued());
    Step();
    EXPECT_EQ(prefs.saves, 1);
    EXPECT_EQ(OnDisk().Size(), 2u);
}

TEST_F(StoreRecoveryTest, BackupsRotateOverFourFiles) {
    struct Case {
        std::optional<int> latest;
        int next;
    };
    const Case cases[] = {{std::nullopt, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 0}, {-7, 0}, {99, 0}};
    SaveManager::SetInt("gold", 5);
    ASSERT_TRUE(SaveManager::Save());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latest.value_or(-100));
        if (c.latest)
            prefs.SetInt("latestBackup", *c.latest);
        else
            prefs.DeleteKey("latestBackup");
        const int saves = prefs.saves;
        store->SaveBackup();
        EXPECT_EQ(prefs.GetInt("latestBackup", -100), c.next);
        EXPECT_EQ(prefs.saves, saves + 1);
        EXPECT_EQ(test::ReadBytes(store->BackupPath(c.next)), SaveBytes());
    }
    EXPECT_EQ(store->BackupPath(3), folder / "Yarrowen1/Backup/backup3Data.txt");
    // Backing up leaves the save alone.
    EXPECT_EQ(FilesStartingWith("saveData"), std::vector<std::string>{"saveData.txt"});
    // Five in a row from none land on 0, 1, 2, 3, 0.
    prefs.DeleteKey("latestBackup");
    std::vector<int> landed;
    for (int i = 0; i < 5; ++i) {
        store->SaveBackup();
        landed.push_back(prefs.GetInt("latestBackup"));
    }
    EXPECT_EQ(landed, (std::vector<int>{0, 1, 2, 3, 0}));
    // An unreadable old backup is replaced rather than blocking the new one.
    test::WriteBytes(store->BackupPath(1), Bytes(10, 0x41));
    store->SaveBackup();
    EXPECT_FALSE(TaggedCodec::Validate(test::ReadBytes(store->BackupPath(1))));
}

// Backups were merged into the old backup file: after an erase the newest one still held the
// old game's keys. Each must be the save it was taken from, and an empty save is none.
TEST_F(StoreRecoveryTest, EveryBackupIsTheSaveItWasTakenFromAndAnErasedSaveIsNotBackedUp) {
    PutSave(whole);
    Crash();
    SaveManager::GetInt("gold");
    ASSERT_EQ(prefs.GetInt("latestBackup", -1), 0);
    ASSERT_TRUE(SaveManager::EraseData());
    Restart();
    SaveManager::GetInt("gold");  // the start after the erase: nothing to back up
    EXPECT_EQ(prefs.GetInt("latestBackup", -1), 0);
    SaveManager::SetInt("newGame", 1);
    ASSERT_TRUE(SaveManager::Save());
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        Restart();
        const Bytes taken = SaveBytes();
        SaveManager::GetInt("gold");
        ASSERT_EQ(prefs.GetInt("latestBackup", -1), start);
        EXPECT_EQ(test::ReadBytes(store->BackupPath(start)), taken);
        SaveManager::SetInt("start" + std::to_string(start), start);
        ASSERT_TRUE(SaveManager::Save());
    }
    EXPECT_EQ(test::ReadBytes(store->BackupPath(0)), whole) << "the old game stays as it was";
    EXPECT_TRUE(FilesStartingWith("backup").empty()) << "no temporary file left";
}

TEST_F(StoreRecoveryTest, EachStartBacksUpAnExistingSaveOnceButNotADamagedOne) {
    SaveManager::GetInt("load");  // no file yet: no backup
    SaveManager::SetInt("gold", 1);
    ASSERT_TRUE(SaveManager::Save());
    SaveManager::GetInt("gold");  // the file made in this start is now loaded
    Restart();
    EXPECT_FALSE(prefs.HasKey("latestBackup"));
    SaveManager::GetInt("gold");
    SaveManager::GetInt("other");
    EXPECT_EQ(prefs.GetInt("latestBackup", -1), 0);
    Restart();
    SaveManager::GetInt("gold");
    EXPECT_EQ(prefs.GetInt("latestBackup", -1), 1);
    StartOver(Bytes(whole.begin(), whole.end() - 1));
    EXPECT_EQ(prefs.GetInt("latestBackup", -1), 1);
}

// A FIFO as the save blocked the start; a link to /dev/zero grew without end; 100 MB of entry
// markers took 11 s. Each is renamed aside and the game starts as without a save.
TEST_F(StoreRecoveryTest, ASpecialOrOversizedSaveIsRenamedAsideAndTheGameStartsFresh) {
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        std::filesystem::remove_all(SaveFile().parent_path());
        std::filesystem::create_directories(SaveFile().parent_path());
        if (kind == 0) ASSERT_EQ(::mkfifo(SaveFile().c_str(), 0600), 0);
        if (kind == 1) std::filesystem::create_symlink("/dev/zero", SaveFile());
        if (kind == 2) {
            PutSave(Bytes(1000, 0x7E));
            std::filesystem::resize_file(SaveFile(), RealFileSystem::kMaxReadBytes + 1);
        }
        Crash();
        LogCapture log;
        EXPECT_EQ(SaveManager::GetInt("gold", -1), -1);
        EXPECT_TRUE(log.ContainsError("is refused"));
        const auto aside = DamagedCopies();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_FALSE(std::filesystem::is_regular_file(SaveFile().parent_path() / aside[0]) &&
                     kind != 2);
        SaveManager::SetInt("gold", 3);
        ASSERT_TRUE(SaveManager::Save());
        EXPECT_EQ(OnDisk().Size(), 1u);
    }
}

// A manager that writes its state when the game is paused, as the currency controller does.
class PauseSaver : public Component {
  public:
    void OnApplicationPause(bool paused) override {
        if (!paused) return;
        SaveManager::SetInt("gold", 7);
        SaveManager::Save();
    }
};

TEST_F(StoreRecoveryTest, ErasingLeavesAnEmptySaveAndANewGameButKeepsTheBackups) {
    scene->CreateNode("Currencies")->AddComponent<PauseSaver>();
    SaveManager::SetInt("gold", 7);
    ASSERT_TRUE(SaveManager::Save());
    store->SaveBackup();
    SaveManager::SetInt("pending", 1);
    files.Inject(FileFault::Rename);
    EXPECT_FALSE(SaveManager::EraseData());
    EXPECT_EQ(SaveManager::GetInt("gold"), 7);
    ASSERT_TRUE(SaveManager::EraseData());
    EXPECT_TRUE(SaveBytes().empty());
    EXPECT_EQ(SaveManager::GetInt("gold", -1), -1);
    EXPECT_FALSE(SaveManager::HasKey("pending"));
    SaveManager::SetInt("late", 1);
    store->SaveBackup();
    EXPECT_FALSE(SaveManager::HasKey("late"));
    EXPECT_EQ(prefs.GetInt("latestBackup"), 0);
    Restart();  // the erased game's pause writes are not taken
    EXPECT_EQ(SaveManager::GetInt("gold", -1), -1);
    EXPECT_TRUE(SaveBytes().empty());
    EXPECT_TRUE(std::filesystem::exists(store->BackupPath(0)));
    SaveManager::SetInt("gold", 1);  // the new game's store takes values again
    EXPECT_EQ(SaveManager::GetInt("gold"), 1);
}

}  // namespace
}  // namespace yr
