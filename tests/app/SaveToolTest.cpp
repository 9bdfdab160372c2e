/*
 * Tests the save file tool by calling its commands on a real temporary data folder and checking
 * return codes, printed text and the bytes left on disk. The fixture writes a four-entry save, and
 * the tool shares its file system, output streams and fixed clock with the tests, so a test can
 * inject a fault, empty a stream between calls or predict a file name. Reading commands are
 * checked for exact round trips. Writing commands are checked both for their result and for
 * leaving the save byte for byte the same when they refuse. The last test runs the built program
 * through the shell, where only exit codes and the file can be seen.
 */
#include "app/SaveTool.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <bit>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/DataDirLock.h"
#include "platform/FaultyFileSystem.h"
#include "platform/TaggedCodec.h"
#include "platform/TaggedFile.h"
#include "platform/TaggedTestSupport.h"

namespace yr {
namespace {

// Counts newline characters, so a last line without one is not counted. Taking a copy of the text
// leaves the stream as it was.
std::size_t Lines(const std::ostringstream& stream) {
    const std::string text = stream.str();
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// About -123857.64, with bits set down to the lowest one. A printout with too few digits reads
// back as another bit pattern, which a round number such as 1.5 would not reveal.
constexpr double kAllBits = std::bit_cast<double>(0xC0FE3D1A2B3C4D5Full);

class SaveToolTest : public ::testing::Test {
  protected:
    // The body runs after the members below are initialised, so folder and save are ready here.
    // The directories must exist before the save is written into them.
    SaveToolTest() {
        std::filesystem::create_directories(folder / "Yarrowen1/Backup");
        TaggedFile(files).WriteAll(save, Sample());
    }

    // Gives the entries in the order gold, mult, name, lifetime. Tests that index the dump or
    // count 4 entries rely on that order and number.
    static TaggedEntries Sample() {
        TaggedEntries entries = test::ThreeEntries();
        entries.Set("lifetime", kAllBits);
        return entries;
    }

    TaggedEntries Read(const std::filesystem::path& path) {
        return TaggedFile(files).ReadAll(path);
    }

    // Members are initialised in declaration order: tool needs files, out and err, and save needs
    // folder, so those must stay above them.
    test::TempFolder folder;
    // The tool and the fixture's own reads and writes share this object, so a fault injected here
    // reaches the tool's next matching operation.
    FaultyFileSystem files;
    std::ostringstream out, err;
    // The clock is fixed so that the time stamp in the name of a copied save can be worked out
    // again in the restore test. No key kinds are passed, so new keys such as gems are accepted
    // here without force.
    SaveTool tool{files, out, err,
                  [] { return std::chrono::system_clock::from_time_t(1800000000); }};
    std::filesystem::path save = folder / "Yarrowen1/saveData.txt";
};

TEST_F(SaveToolTest, DumpListsEveryEntryInFileOrderAndNumbersReadBackExactly) {
    ASSERT_EQ(tool.Dump(save), SaveTool::kOk) << err.str();
    // Parsing the whole output also proves that nothing but JSON was printed to it.
    const nlohmann::json list = nlohmann::json::parse(out.str());
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], (nlohmann::json{{"key", "gold"}, {"kind", "int"}, {"value", 1250}}));
    EXPECT_EQ(list[1]["kind"], "float");
    EXPECT_EQ(list[1]["value"].get<double>(), 1.5);
    EXPECT_EQ(list[2]["value"], "Forge of Ash");
    EXPECT_EQ(list[3]["key"], "lifetime");
    EXPECT_EQ(std::bit_cast<std::uint64_t>(list[3]["value"].get<double>()),
              std::bit_cast<std::uint64_t>(kAllBits));
}

TEST_F(SaveToolTest, DumpShowsNonFiniteNumbersByTheirBits) {
    // JSON has no NaN, so the dump gives the value as a string and adds the bits in hex. The
    // lowest bit is set here because the word "nan" alone would lose it: 0x7FC00001 has to come
    // back, not 0x7FC00000.
    TaggedFile(files).WriteAll(save, {{"bad", std::bit_cast<float>(0x7FC00001u)}});
    ASSERT_EQ(tool.Dump(save), SaveTool::kOk);
    const nlohmann::json list = nlohmann::json::parse(out.str());
    EXPECT_EQ(list[0]["bits"], "0x7FC00001");
    EXPECT_EQ(list[0]["value"], "nan");
}

TEST_F(SaveToolTest, GetPrintsValuesThatReadBackExactly) {
    const std::pair<const char*, const char*> cases[] = {
        {"gold", "1250\n"}, {"mult", "1.5\n"}, {"name", "Forge of Ash\n"}};
    for (const auto& [key, expected] : cases) {
        // Output piles up in the stream, so it is emptied before each call for the comparison to
        // cover a single value.
        out.str("");
        EXPECT_EQ(tool.Get(save, key), SaveTool::kOk);
        EXPECT_EQ(out.str(), expected);
    }
    out.str("");
    ASSERT_EQ(tool.Get(save, "lifetime"), SaveTool::kOk);
    // strtod stops at the trailing newline. The bits are compared, so a value that is merely close
    // fails.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(std::strtod(out.str().c_str(), nullptr)),
              std::bit_cast<std::uint64_t>(kAllBits));
    // An absent key is an answer, kNo, and is kept apart from kFailed, which stands for a file or
    // argument that could not be used.
    EXPECT_EQ(tool.Get(save, "missing"), SaveTool::kNo);
}

TEST_F(SaveToolTest, SetStoresOneValueFirstAndKeepsEveryOtherEntry) {
    ASSERT_EQ(tool.Set(save, "mult", TaggedKind::Float, "2.25"), SaveTool::kOk) << err.str();
    ASSERT_EQ(tool.Set(save, "gems", TaggedKind::Int, "-40"), SaveTool::kOk);
    // mult already existed and gems is new, yet both are expected at the front, the later edit
    // ahead of the earlier one. The untouched entries keep their relative order behind them.
    const TaggedEntries expected{{"gems", std::int32_t{-40}},
                                 {"mult", 2.25f},
                                 {"gold", std::int32_t{1250}},
                                 {"name", std::string("Forge of Ash")},
                                 {"lifetime", kAllBits}};
    EXPECT_EQ(Read(save), expected);
}

TEST_F(SaveToolTest, SetRefusesBadValuesWithoutTouchingTheFile) {
    const Bytes before = test::ReadBytes(save);
    // Several texts sit just outside their kind: 2147483648 is one past the largest 32-bit int,
    // 1e39 exceeds the largest float (about 3.4e38) and 1e400 the largest double (about 1.8e308).
    // The others check that the whole text must be a plain finite number, without blanks, a plus
    // sign, a suffix or hex.
    const std::pair<TaggedKind, const char*> cases[] = {
        {TaggedKind::Int, ""},        {TaggedKind::Int, "12x"},
        {TaggedKind::Int, " 1"},      {TaggedKind::Int, "2147483648"},
        {TaggedKind::Int, "1.5"},     {TaggedKind::Int, "+3"},
        {TaggedKind::Float, "1e39"},  {TaggedKind::Float, "nan"},
        {TaggedKind::Float, "inf"},   {TaggedKind::Float, "abc"},
        {TaggedKind::Float, "1.5f"},  {TaggedKind::Double, "1e400"},
        {TaggedKind::Double, "-nan"}, {TaggedKind::Double, "0x10"},
        {TaggedKind::Double, ""},
    };
    for (const auto& [kind, text] : cases) {
        SCOPED_TRACE(text);
        err.str("");
        // The final true forces the change of kind. Without it, the Float and Double rows could be
        // refused merely because gold holds an int, and the text itself would go untested.
        EXPECT_EQ(tool.Set(save, "gold", kind, text, true), SaveTool::kFailed);
        EXPECT_NE(err.str().find("not a valid"), std::string::npos) << err.str();
        EXPECT_EQ(Lines(err), 1u);
    }
    // "rich" is a valid text, so this refusal comes from the kind already stored. The same call
    // with force succeeds below, and the byte comparison has to come before it because that call
    // rewrites the file.
    EXPECT_EQ(tool.Set(save, "gold", TaggedKind::Text, "rich"), SaveTool::kFailed);
    EXPECT_NE(err.str().find("holds an int"), std::string::npos) << err.str();
    EXPECT_EQ(test::ReadBytes(save), before);
    EXPECT_EQ(tool.Set(save, "gold", TaggedKind::Text, "rich", true), SaveTool::kOk);
}

TEST_F(SaveToolTest, BadFilesGetOneLineErrorsAndAreNeverWritten) {
    test::WriteBytes(folder / "junk.txt", {'h', 'e', 'l', 'l', 'o'});
    const Bytes junk = test::ReadBytes(folder / "junk.txt");
    const auto missing = folder / "none.txt";
    const auto bad = folder / "junk.txt";
    // A braced list is evaluated from left to right, so the calls run in this order. Validate is
    // left out for the junk file because damage is its normal finding, reported as kNo on the
    // output stream rather than as an error.
    const int codes[] = {
        tool.Dump(missing),
        tool.Get(missing, "k"),
        tool.Set(missing, "k", TaggedKind::Int, "1"),
        tool.Validate(missing),
        tool.Dump(bad),
        tool.Get(bad, "k"),
        tool.Set(bad, "k", TaggedKind::Int, "1"),
    };
    for (int code : codes) EXPECT_EQ(code, SaveTool::kFailed);
    // The error stream is not emptied between the calls, so seven failures must add up to exactly
    // seven lines.
    EXPECT_EQ(Lines(err), 7u) << err.str();
    EXPECT_NE(err.str().find("not a whole save file: damaged at byte 0"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(test::ReadBytes(bad), junk);
    // The exact listing also catches a temporary or lock file left behind by a refused Set.
    EXPECT_EQ(files.ListDirectory(folder.Path()),
              (std::vector<std::string>{"Yarrowen1", "junk.txt"}));
}

TEST_F(SaveToolTest, AFailedSetIsReportedAndLeavesTheSaveWhole) {
    const Bytes before = test::ReadBytes(save);
    // The fault must be armed after the fixture has written its save and before Set runs. Set puts
    // the new content in place by a rename, so when that step fails the old file is still
    // complete.
    files.Inject(FileFault::Rename);
    EXPECT_EQ(tool.Set(save, "gold", TaggedKind::Int, "5"), SaveTool::kFailed);
    EXPECT_NE(err.str().find("cannot replace"), std::string::npos) << err.str();
    EXPECT_EQ(test::ReadBytes(save), before);
}

TEST_F(SaveToolTest, ValidateAcceptsWholeFilesAndPointsAtDamage) {
    EXPECT_EQ(tool.Validate(save), SaveTool::kOk);
    EXPECT_NE(out.str().find("ok, 4 entries"), std::string::npos) << out.str();
    Bytes cut = test::ReadBytes(save);
    // Encoding gold alone gives the length of the first entry, and so the offset where mult
    // begins.
    const std::size_t firstEntry = TaggedCodec::Encode({{"gold", std::int32_t{1250}}}).size();
    // Five bytes of the mult entry remain. Its key starts 2 bytes in, which leaves 3 of the key's
    // 4 bytes, hence the damage reported at firstEntry + 2 and one whole entry before it.
    cut.resize(firstEntry + 5);
    test::WriteBytes(save, cut);
    out.str("");
    EXPECT_EQ(tool.Validate(save), SaveTool::kNo);
    const std::string where = "damaged at byte " + std::to_string(firstEntry + 2) +
                              ": key of 4 bytes runs past the end of the file";
    EXPECT_NE(out.str().find(where), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("1 entries can be salvaged"), std::string::npos) << out.str();
    out.str("");
    // With true as second argument, Dump prints the entries before the damage but still returns
    // kNo, so a caller can tell a partial list from a whole one.
    EXPECT_EQ(tool.Dump(save, true), SaveTool::kNo);
    EXPECT_EQ(nlohmann::json::parse(out.str()).size(), 1u);
}

TEST_F(SaveToolTest, RestorePutsTheBackupBackAndKeepsTheReplacedSave) {
    const auto backup = folder / "Yarrowen1/Backup/backup2Data.txt";
    TaggedFile(files).WriteAll(backup, {{"gold", std::int32_t{5}}});
    // Read before the restore, since afterwards these bytes exist only in the copy.
    const Bytes replaced = test::ReadBytes(save);
    ASSERT_EQ(tool.Restore(folder.Path(), "2"), SaveTool::kOk) << err.str();
    EXPECT_EQ(Read(save), (TaggedEntries{{"gold", std::int32_t{5}}}));
    // Uses the same instant as the fixture's clock. The two must change together, or the expected
    // copy name will not match.
    const std::string stamp =
        TaggedFile::DamagedStamp(std::chrono::system_clock::from_time_t(1800000000));
    const auto copy = folder / ("Yarrowen1/saveData.txt.damaged-" + stamp);
    EXPECT_EQ(test::ReadBytes(copy), replaced);
    // A second restore in the same second keeps a second copy and leaves the first alone.
    ASSERT_EQ(tool.Restore(folder.Path(), "2"), SaveTool::kOk);
    EXPECT_EQ(test::ReadBytes(copy), replaced);
    EXPECT_TRUE(std::filesystem::exists(copy.string() + "-2"));
}

TEST_F(SaveToolTest, RestoreRefusesWhatItCannotRestore) {
    const Bytes before = test::ReadBytes(save);
    test::WriteBytes(folder / "Yarrowen1/Backup/backup1Data.txt", {0x7E, 0x01, 'a'});
    const char* indices[] = {"4", "-1", "x", "", "1", "0"};  // 1 is damaged, 0 is missing
    for (const char* index : indices) {
        SCOPED_TRACE(index);
        EXPECT_EQ(tool.Restore(folder.Path(), index), SaveTool::kFailed);
    }
    EXPECT_EQ(test::ReadBytes(save), before);
    // No copy of the save may appear either, so a backup has to be checked before the current save
    // is set aside.
    EXPECT_EQ(files.ListDirectory(folder / "Yarrowen1"),
              (std::vector<std::string>{"Backup", "saveData.txt"}));
}

TEST_F(SaveToolTest, RestoreWithoutASaveNeedsNoCopy) {
    std::filesystem::remove(save);
    TaggedFile(files).WriteAll(folder / "Yarrowen1/Backup/backup0Data.txt", Sample());
    ASSERT_EQ(tool.Restore(folder.Path(), "0"), SaveTool::kOk) << err.str();
    EXPECT_EQ(Read(save), Sample());
    EXPECT_EQ(files.ListDirectory(folder / "Yarrowen1"),
              (std::vector<std::string>{"Backup", "saveData.txt"}));
}

// A FIFO blocked validate and set for good.
TEST_F(SaveToolTest, SpecialFilesAreRefusedAtOnce) {
    // Opening a FIFO for reading normally waits for a writer. The tool must therefore look at the
    // file type before opening it, or this test hangs instead of failing.
    const std::filesystem::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(tool.Validate(fifo), SaveTool::kFailed);
    EXPECT_EQ(tool.Set(fifo, "gold", TaggedKind::Int, "1"), SaveTool::kFailed);
    EXPECT_EQ(tool.Dump(folder / "Yarrowen1"), SaveTool::kFailed);
    EXPECT_NE(err.str().find("not a regular file"), std::string::npos) << err.str();
}

// A text where the game reads an integer made the board manager's start fail.
TEST_F(SaveToolTest, SetRefusesANewKeyOfAnotherKindThanTheGameReadsUnlessForced) {
    // The key kinds are built from two smithy names, so keys made of a smithy and a suffix are
    // known as well as fixed keys like timeLeft. The clock is left empty, as this tool is used for
    // Set alone.
    SaveTool game{files, out, err, {}, StoreKeyKinds({"weaponSmith", "armourSmith"})};
    const struct {
        const char* key;
        TaggedKind kind;
        const char* value;
        bool refused;
    } cases[] = {
        {"weaponSmithUpgrade0", TaggedKind::Text, "3", true},
        {"weaponSmithUpgrade0", TaggedKind::Int, "3", false},
        {"armourSmithMax", TaggedKind::Text, "3", true},
        {"weaponSmith", TaggedKind::Int, "3", true},
        {"armourSmithGPS", TaggedKind::Float, "3", true},
        {"armourSmithGPS", TaggedKind::Double, "3", false},
        {"timeLeft", TaggedKind::Int, "3", true},
        {"offlineMax", TaggedKind::Text, "3", true},
        {"statMerges", TaggedKind::Int, "3", true},
        {"ironSmithMax", TaggedKind::Text, "3", false},  // not a smithy of this game
        {"anything", TaggedKind::Text, "3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Every row starts from the sample again. Otherwise the text forced in by the first row
        // would make the second row, a correct Int, fail for differing from the stored kind.
        TaggedFile(files).WriteAll(save, Sample());
        const int code = game.Set(save, c.key, c.kind, c.value);
        EXPECT_EQ(code, c.refused ? SaveTool::kFailed : SaveTool::kOk) << err.str();
        EXPECT_EQ(Read(save).Contains(c.key), !c.refused);
        if (c.refused) EXPECT_EQ(game.Set(save, c.key, c.kind, c.value, true), SaveTool::kOk);
    }
}

// Two writers on one save: the tool's edit would be overwritten, or would overwrite the game's.
// Deleting the lock file must not open the folder to a second writer.
TEST_F(SaveToolTest, SetAndRestoreRefuseWhileAGameHoldsTheDataFolder) {
    TaggedFile(files).WriteAll(folder / "Yarrowen1/Backup/backup0Data.txt", Sample());
    for (bool lockFileDeleted : {false, true}) {
        SCOPED_TRACE(lockFileDeleted ? "lock file deleted" : "lock file kept");
        err.str("");
        std::unique_ptr<DataDirLock> game;
        std::string message;
        ASSERT_EQ(DataDirLock::TryAcquire(folder.Path(), game, message),
                  DataDirLock::Outcome::Acquired);
        // Removes the name while the lock object is still alive, so a tool that judged by the
        // file's presence would go ahead and write.
        if (lockFileDeleted) std::filesystem::remove(folder / DataDirLock::kFileName);
        const Bytes before = test::ReadBytes(save);
        // The lock is held on the data folder, while Set is given the save inside Yarrowen1, so
        // the tool has to work out the folder from the path.
        EXPECT_EQ(tool.Set(save, "gold", TaggedKind::Int, "5"), SaveTool::kGameRunning);
        EXPECT_NE(err.str().find("quit the game first"), std::string::npos) << err.str();
        EXPECT_EQ(tool.Restore(folder.Path(), "0"), SaveTool::kGameRunning);
        EXPECT_EQ(test::ReadBytes(save), before);
        EXPECT_EQ(tool.Get(save, "gold"), SaveTool::kOk) << "reading needs no lock";
        // Releases the lock. The same Set now succeeds, which shows that the lock was the reason
        // for the refusal.
        game.reset();
        EXPECT_EQ(tool.Set(save, "gold", TaggedKind::Int, "5"), SaveTool::kOk) << err.str();
    }
}

// The command line itself, when the tool has been built beside the tests.
TEST_F(SaveToolTest, CommandLineRunsTheCommands) {
    const std::filesystem::path binary =
        std::filesystem::path(YARROWEN_BINARY_DIR) / "yarrowen-save";
    if (!std::filesystem::exists(binary)) GTEST_SKIP() << "yarrowen-save not built";
    // Returns the program's exit code, or -1 if it did not exit normally, so a crash cannot pass
    // for one of the expected codes. Both output streams are discarded.
    auto run = [&](const std::string& args) {
        const int status = std::system((binary.string() + " " + args + " >/dev/null 2>&1").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const std::string file = "'" + save.string() + "'";
    EXPECT_EQ(run("--help"), 0);
    EXPECT_EQ(run("set " + file + " gems --int 12"), 0);
    // gems holds an int after the previous command, so storing a double needs --force.
    EXPECT_EQ(run("set " + file + " gems --double 1.5 --force"), 0);
    // Usage errors exit 2, as the help text says.
    for (const char* usage :
         {"", "frobnicate", "set", "set a b --int 1 --text 2", "get a", "restore", "--nope"}) {
        EXPECT_EQ(run(usage), SaveTool::kFailed) << usage;
    }
    EXPECT_EQ(run("set " + file + " gems --int 1x"), 2);
    EXPECT_EQ(run("set " + file + " weaponSmithUpgrade0 --text 3"), 2) << "the game reads an int";
    EXPECT_EQ(run("validate " + file), 0);
    // std::get throws unless the entry is a double, so this checks the kind too. It also shows
    // that the refused "1x" did not replace the forced value.
    EXPECT_EQ(std::get<double>(*Read(save).Find("gems")), 1.5);
}

}  // namespace
}  // namespace yr
