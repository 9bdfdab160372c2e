/*
 * Saves preferences into a temporary folder and checks what a later reader gets and which files
 * are left. A first store writes and a second one, or a peek, reads the same path, so values can
 * travel only through the file. Damaged and special files are put in place before the store is
 * built, because loading, the error log and the moving aside are checked right after construction.
 * The peek must give the same values but leave both folder and log untouched.
 */
#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "platform/Log.h"
#include "platform/TaggedTestSupport.h"

namespace yr {
namespace {

std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order; sorting lets the tests compare lists and rely on
    // positions.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FilePreferenceStoreTest, ValuesOfEveryKindComeBackAndNoTemporaryFileIsLeft) {
    test::TempFolder folder;
    // Nothing here makes the config folder, so saving has to create it.
    const std::string path = (folder / "config/preferences.json").string();
    {
        // The scope ends the first store before the second one opens the file.
        FilePreferenceStore prefs(path);
        prefs.SetInt("latestBackup", 3);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("name", "Åsa");
        ASSERT_TRUE(prefs.Save());
    }
    FilePreferenceStore again(path);
    EXPECT_EQ(again.GetInt("latestBackup", -1), 3);
    // Compared exactly: the text in the file must carry enough digits to give back the same float.
    EXPECT_EQ(again.GetFloat("volume"), 0.1f);
    EXPECT_EQ(again.GetString("name"), "Åsa");
    EXPECT_EQ(Names(folder / "config"), std::vector<std::string>{"preferences.json"});
}

TEST(FilePreferenceStoreTest, AnUnreadableFileIsKeptBesideBeforeItIsReplaced) {
    test::TempFolder folder;
    const auto path = folder / "preferences.json";
    std::ofstream(path) << "{\"muted\": {\"int\": 1";  // cut short
    // The capture must exist before the store, whose constructor logs the error.
    LogCapture log;
    FilePreferenceStore prefs(path.string());
    EXPECT_FALSE(prefs.HasKey("muted"));
    EXPECT_TRUE(log.ContainsError("cannot be read"));
    prefs.SetInt("muted", 0);
    ASSERT_TRUE(prefs.Save());
    const std::vector<std::string> names = Names(folder.Path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "preferences.json");
    // An rfind limited to position 0 tests for a prefix; what follows the hyphen is left open. The
    // plain name sorts first because it is a prefix of the other.
    EXPECT_EQ(names[1].rfind("preferences.json.damaged-", 0), 0u);
    std::ifstream kept(folder / names[1]);
    // The kept file must hold the cut-short text unchanged, so the player's data can still be
    // recovered by hand.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{\"muted\": {\"int\": 1");
}

// A FIFO blocked the start; a link to /dev/zero wrote a 1 GB "damaged copy".
TEST(FilePreferenceStoreTest, ASpecialFileIsRenamedAsideNotReadOrCopied) {
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "fifo" : "/dev/zero");
        test::TempFolder folder;
        const std::filesystem::path path = folder / "preferences.json";
        if (fifo)
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else
            std::filesystem::create_symlink("/dev/zero", path);
        LogCapture log;
        FilePreferenceStore prefs(path.string());
        EXPECT_TRUE(log.ContainsError("Preferences refused"));
        const std::vector<std::string> names = Names(folder.Path());
        // The single name shows that the file was already moved by the constructor, before any
        // Save.
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("preferences.json.damaged-", 0), 0u) << names[0];
        // is_symlink looks at the link itself, so a copy of what the link leads to would not pass.
        EXPECT_TRUE(std::filesystem::is_symlink(folder / names[0]) ||
                    std::filesystem::is_fifo(folder / names[0]));
        prefs.SetInt("k", 1);
        ASSERT_TRUE(prefs.Save());
        // is_regular_file follows links, so it would be false if the link to the device still
        // stood at this path.
        EXPECT_TRUE(std::filesystem::is_regular_file(path));
    }
}

// The window looks at its last size while the game loads the store: the look reads what the
// file holds and leaves a damaged or special file, and the log, to the store.
TEST(FilePreferenceStoreTest, APeekReadsTheValuesAndChangesNothing) {
    test::TempFolder folder;
    const std::filesystem::path path = folder / "preferences.json";
    {
        FilePreferenceStore prefs(path.string());
        prefs.SetInt("windowWidth", 600);
        prefs.SetString("name", "Åsa");
        ASSERT_TRUE(prefs.Save());
    }
    MemoryPreferenceStore peeked = FilePreferenceStore::Peek(path.string());
    EXPECT_EQ(peeked.GetInt("windowWidth"), 600);
    EXPECT_EQ(peeked.GetString("name"), "Åsa");
    for (const char* kind : {"cut short", "fifo", "missing"}) {
        SCOPED_TRACE(kind);
        // Clears what the previous round left, the good file in the first round; for "missing"
        // nothing is put back.
        std::filesystem::remove(path);
        if (std::string(kind) == "fifo")
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else if (std::string(kind) == "cut short")
            std::ofstream(path) << "{\"windowWidth\": {\"int\": 6";
        // Taken before the peek, so a renamed, added or removed file shows as a difference.
        const auto before = Names(folder.Path());
        LogCapture log;
        EXPECT_TRUE(FilePreferenceStore::Peek(path.string()).Values().empty());
        EXPECT_EQ(Names(folder.Path()), before);
        EXPECT_FALSE(log.ContainsError(""));
    }
}

}  // namespace
}  // namespace yr
