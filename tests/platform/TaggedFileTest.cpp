/*
 * Drives reading and writing of tagged save files through a file system that can be told to fail
 * at a chosen step. The tests write a known save, inject a fault or damage the bytes, and then
 * check both the error raised and what is left in the folder. A write has to leave either the old
 * file or the new one whole, with no temporary file of its own after a failure. The last test
 * checks the same promise against real processes killed in mid-save.
 */
#include "platform/TaggedFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <ctime>
#include <random>
#include <thread>

#include "platform/FaultyFileSystem.h"
#include "platform/TaggedFormatError.h"
#include "platform/TaggedTestSupport.h"

namespace yr {
namespace {

class TaggedFileTest : public ::testing::Test {
  protected:
    test::TempFolder folder;
    FaultyFileSystem files;
    // Must stay below files, since members are built in the order they are declared and this one
    // is built from it. Faults injected into files then strike the calls made through tagged.
    TaggedFile tagged{files};
    std::filesystem::path save = folder / "Yarrowen1/saveData.txt";
};

TEST_F(TaggedFileTest, WrittenEntriesReadBackBitForBitFromANewReader) {
    TaggedEntries entries = test::ThreeEntries();
    // The low bits of this double are in use, so a value rounded on its way through the file would
    // no longer compare equal.
    entries.Set("lifetime", std::bit_cast<double>(0x41C9A5B3C7D2E1F7ull));
    tagged.WriteAll(save, entries);
    RealFileSystem otherFiles;
    EXPECT_EQ(TaggedFile(otherFiles).ReadAll(save), entries);
    EXPECT_EQ(files.ListDirectory(save.parent_path()), std::vector<std::string>{"saveData.txt"});
}

TEST_F(TaggedFileTest, WriteAppliesTheRewriteRuleOverTheFileOnDisk) {
    tagged.Write(save, test::ThreeEntries());
    // The changed keys come first, in the order of the changes, so name and the new gems lead. The
    // untouched gold and mult follow in their old order.
    tagged.Write(save, {{"name", std::string("Ember Hall")}, {"gems", std::int32_t{3}}});
    const TaggedEntries expected{{"name", std::string("Ember Hall")},
                                 {"gems", std::int32_t{3}},
                                 {"gold", std::int32_t{1250}},
                                 {"mult", 1.5f}};
    EXPECT_EQ(tagged.ReadAll(save), expected);
}

TEST_F(TaggedFileTest, WriteLeavesADamagedFileAlone) {
    tagged.WriteAll(save, test::ThreeEntries());
    const Bytes whole = test::ReadBytes(save);
    // Three bytes short, the file breaks off inside its last entry. The strict calls throw, while
    // salvaging still returns the two entries before it.
    const Bytes damaged(whole.begin(), whole.end() - 3);
    test::WriteBytes(save, damaged);
    EXPECT_THROW(tagged.Write(save, {{"gold", std::int32_t{1}}}), TaggedFormatError);
    EXPECT_EQ(test::ReadBytes(save), damaged);
    EXPECT_THROW(tagged.ReadAll(save), TaggedFormatError);
    EXPECT_EQ(tagged.ReadSalvaging(save).entries.Size(), 2u);
}

TEST_F(TaggedFileTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    struct Case {
        const char* name;
        FileFault fault;
        std::size_t freeBytes;  // for a full disk
    };
    const Case cases[] = {
        {"create", FileFault::Create, 0},       {"write", FileFault::Write, 0},
        {"full disk", FileFault::FullDisk, 20}, {"flush", FileFault::Flush, 0},
        {"close", FileFault::Close, 0},         {"rename", FileFault::Rename, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the fault of the case before, so that the starting save can be written.
        files.Clear();
        tagged.WriteAll(save, test::ThreeEntries());
        const Bytes before = test::ReadBytes(save);
        if (c.fault == FileFault::FullDisk) {
            // Only 20 more bytes fit, so the 500 letters written below are sure to run out of
            // room.
            files.FillDiskAfter(c.freeBytes);
        } else {
            files.Inject(c.fault);
        }
        EXPECT_THROW(
            tagged.Write(save, {{"gold", std::int32_t{99}}, {"big", std::string(500, 'x')}}),
            FileError);
        // One strike shows that the error came from the injected step and that the step was really
        // reached.
        EXPECT_EQ(files.Struck(c.fault), 1);
        EXPECT_EQ(test::ReadBytes(save), before);
        EXPECT_EQ(tagged.ReadAll(save), test::ThreeEntries());
        EXPECT_EQ(files.ListDirectory(save.parent_path()),
                  std::vector<std::string>{"saveData.txt"});
        // With the fault gone, the same object must save again: a failed write may not leave it
        // stuck.
        files.Clear();
        tagged.Write(save, {{"gold", std::int32_t{99}}});
        EXPECT_EQ(std::get<std::int32_t>(*tagged.ReadAll(save).Find("gold")), 99);
    }
}

TEST_F(TaggedFileTest, AFailedFolderSyncIsReportedWithTheNewFileWhole) {
    tagged.WriteAll(save, test::ThreeEntries());
    files.Inject(FileFault::SyncFolder);
    // The folder is synced after the new file has taken its name, so here the error does not mean
    // the old save is still in place: gold already reads 7.
    EXPECT_THROW(tagged.Write(save, {{"gold", std::int32_t{7}}}), FileError);
    EXPECT_EQ(std::get<std::int32_t>(*tagged.ReadAll(save).Find("gold")), 7);
    EXPECT_EQ(files.ListDirectory(save.parent_path()), std::vector<std::string>{"saveData.txt"});
}

TEST_F(TaggedFileTest, AnUnreadableFileIsAnErrorNotAnEmptySave) {
    tagged.WriteAll(save, test::ThreeEntries());
    files.Inject(FileFault::Read);
    EXPECT_THROW(tagged.ReadSalvaging(save), FileError);
    // A fault strikes once and is then used up, so it is injected again for Write. The ReadAll
    // further down works without a Clear for the same reason.
    files.Inject(FileFault::Read);
    // Write has to read the old entries before it can merge. Taking a failed read for an empty
    // save would drop every entry but gold.
    EXPECT_THROW(tagged.Write(save, {{"gold", std::int32_t{1}}}), FileError);
    EXPECT_EQ(tagged.ReadAll(save), test::ThreeEntries());
    EXPECT_THROW(tagged.ReadAll(folder / "missing.txt"), FileError);
}

TEST_F(TaggedFileTest, DamagedCopiesAreNeverOverwritten) {
    test::WriteBytes(folder / "saveData.txt", {0x7E, 0x01});
    const auto first = tagged.KeepDamagedCopy(folder / "saveData.txt", "2026-12-23T10-15-00");
    EXPECT_EQ(first.filename(), "saveData.txt.damaged-2026-12-23T10-15-00");
    test::WriteBytes(folder / "saveData.txt", {0x00});
    // The same stamp as before, so the name is taken and the second copy gets the ending -2
    // instead of replacing the first.
    const auto second = tagged.KeepDamagedCopy(folder / "saveData.txt", "2026-12-23T10-15-00");
    EXPECT_EQ(second.filename(), "saveData.txt.damaged-2026-12-23T10-15-00-2");
    EXPECT_EQ(test::ReadBytes(first), (Bytes{0x7E, 0x01}));
    EXPECT_EQ(test::ReadBytes(second), (Bytes{0x00}));
    files.Inject(FileFault::Link);
    EXPECT_THROW(tagged.KeepDamagedCopy(folder / "saveData.txt", "x"), FileError);
    // The three files are the save itself and its two copies; the failed attempt added none.
    EXPECT_EQ(files.ListDirectory(folder.Path()).size(), 3u);
}

TEST_F(TaggedFileTest, DamagedStampIsLocalTimeWithoutColons) {
    std::tm moment{};
    // A tm counts years from 1900 and months from 0, so 11 is December.
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 11;
    moment.tm_mday = 23;
    moment.tm_hour = 10;
    moment.tm_min = 15;
    moment.tm_sec = 0;
    // Lets mktime work out whether daylight saving applies. The stamp is in local time too, so the
    // expected text is the same in any time zone.
    moment.tm_isdst = -1;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&moment));
    EXPECT_EQ(TaggedFile::DamagedStamp(when), "2026-12-23T10-15-00");
}

TEST_F(TaggedFileTest, TemporaryFilesOfDeadWritersAreSweptAway) {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    // A dead child keeps its process id until it is waited for; only after this does the id stand
    // for a writer that is gone.
    waitpid(child, nullptr, 0);
    std::filesystem::create_directories(save.parent_path());
    const std::string dead = "saveData.txt.tmp-" + std::to_string(child) + "-0";
    // The parent of the test process is still running, so a file bearing its id may belong to a
    // save in progress and has to stay.
    const std::string alive = "saveData.txt.tmp-" + std::to_string(getppid()) + "-0";
    test::WriteBytes(save.parent_path() / dead, {1, 2, 3});
    test::WriteBytes(save.parent_path() / alive, {1, 2, 3});
    tagged.WriteAll(save, test::ThreeEntries());
    EXPECT_EQ(files.ListDirectory(save.parent_path()),
              (std::vector<std::string>{"saveData.txt", alive}));
}

// A writer killed at random moments leaves the old file or the new one, never a mix.
TEST_F(TaggedFileTest, AWriterKilledMidSaveLeavesAWholeFile) {
    constexpr int kKills = 200;
    constexpr int kKeys = 40;
    std::mt19937 random(7);
    // No round has been seen yet, so the first child begins at round 0.
    std::int32_t lastSeen = -1;
    int longestWaitUs = 4000;  // grows on a machine too slow to finish a save in time
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                RealFileSystem childFiles;
                TaggedFile writer(childFiles);
                // Each child carries on one past the last round found on disk and saves until it
                // is killed, so the rounds on disk can only grow.
                for (std::int32_t round = lastSeen + 1;; ++round) {
                    TaggedEntries changes;
                    // All 40 keys carry the same round, so a mix of two saves would show as two
                    // different numbers. The padding changes the file's length from round to
                    // round.
                    for (int k = 0; k < kKeys; ++k) changes.Set("key" + std::to_string(k), round);
                    changes.Set("padding", std::string(2000 + round % 100, 'p'));
                    writer.Write(save, changes);
                }
            } catch (...) {
                // Leaving the block instead would let the child run on through the parent's test
                // code.
                _exit(3);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<int>(500, longestWaitUs)(random)));
        ::kill(child, SIGKILL);
        // Waits until the child is really gone, so nothing writes while the file is checked.
        waitpid(child, nullptr, 0);
        // The child died before its first save was in place. The next one may get twice as long,
        // 4000 then 8000 microseconds, up to half a second.
        if (!files.Exists(save)) {
            longestWaitUs = std::min(longestWaitUs * 2, 500'000);
            continue;
        }
        SCOPED_TRACE("kill " + std::to_string(kill));
        const std::optional<TaggedDamage> damage = TaggedCodec::Validate(files.ReadFile(save));
        ASSERT_FALSE(damage.has_value())
            << "torn at byte " << damage->offset << ": " << damage->what;
        const TaggedEntries entries = tagged.ReadAll(save);
        // The 40 numbered keys and the padding make 41 entries.
        ASSERT_EQ(entries.Size(), kKeys + 1u);
        const std::int32_t round = std::get<std::int32_t>(*entries.Find("key0"));
        for (int k = 1; k < kKeys; ++k) {
            ASSERT_EQ(std::get<std::int32_t>(*entries.Find("key" + std::to_string(k))), round);
        }
        // Equal is allowed: a child killed before finishing a save leaves the round of the one
        // before it.
        ASSERT_GE(round, lastSeen);
        // No progress doubles the longest wait, and progress halves it, though never below 4000,
        // so that kills keep landing near the time a save takes.
        longestWaitUs = round == lastSeen ? std::min(longestWaitUs * 2, 500'000)
                                          : std::max(longestWaitUs / 2, 4000);
        lastSeen = round;
    }
    // Fails if no child ever got a save onto the disk, in which case the loop would have checked
    // nothing.
    EXPECT_GE(lastSeen, 0);
}

}  // namespace
}  // namespace yr
