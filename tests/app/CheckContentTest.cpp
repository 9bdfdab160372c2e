/*
 * Runs the content check on temporary content folders and looks at its status and at what it
 * writes to standard error. The first test shows that a successful check leaves the data folder
 * without a save, and that unparsable content is refused. The second goes through a table of
 * single changes to the test content, each either refused with the message given or accepted.
 * Every case gets its own folder, so a change reaches neither the next case nor the shared
 * content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/HeadlessRunner.h"
#include "app/SessionConfig.h"
#include "harness/GameHarness.h"

namespace yr::test {
namespace {

TEST(CheckContentTest, ValidatesWithoutTouchingThePlayersFiles) {
    const std::string root = MakeTempDir("yarrowen-check-test");
    SessionConfig config;
    config.contentDir = YARROWEN_TEST_CONTENT_DIR;
    // Data and configuration also lie under the temporary root, so whatever a check might write
    // there goes when the root is removed.
    config.dataDir = root + "/data";
    config.configDir = root + "/config";
    EXPECT_EQ(CheckContent(config), 0);
    EXPECT_FALSE(std::filesystem::exists(config.dataDir + "/Yarrowen1"));

    config.contentDir = root + "/broken";
    std::filesystem::create_directories(config.contentDir);
    // This file is alone in its folder, so other content is missing too; the test therefore asks
    // only for the status, not for a message.
    std::ofstream(config.contentDir + "/board.json") << "{not json";
    EXPECT_EQ(CheckContent(config), 1);
    std::filesystem::remove_all(root);
}

// A copy of the test content with one file changed, added or taken away.
struct ContentCase {
    // Used only to name the case when an expectation fails.
    const char* what;
    // Relative to the content folder, and may name a subfolder, as lang/de.json does.
    const char* file;
    const char* text;      // nullptr: the file is removed
    const char* expected;  // nullptr: the content is accepted
};

TEST(CheckContentTest, StrictContentNamesTheFileAndTheKey) {
    // The text replaces the whole file and is not merged into it: in the first case board.json
    // holds nothing but the misspelt key.
    const ContentCase cases[] = {
        {"misspelt key", "board.json", R"({"upgradeCostExpMul": 2})",
         "board.json: upgradeCostExpMul: unknown key"},
        {"misspelt nested key", "options.json", R"({"debug": {"enabeld": true}})",
         "options.json: debug.enabeld: unknown key"},
        // The debug actions are read whole; the keys beside them are not.
        {"misspelt key beside an action list", "options.json",
         R"({"debug": {"enabeld": true, "onStart": []}})",
         "options.json: debug.enabeld: unknown key"},
        {"unknown key in an action", "epic.json",
         R"({"epicUpgrades": [{"id": "x", "title": "X", "gemCost": 1, "description": "d",
             "onPurchase": [{"call": "MergeManager.IncreaseGlobalMult", "args": [2],
                             "delay": 5}]}]})",
         "epic.json: epicUpgrades.0.onPurchase: unknown key \"delay\" in an action"},
        {"a screen no one built", "tutorial.json",
         R"({"onComplete": [{"call": "UIScreen.Open", "args": ["NoSuchScreen"]}]})",
         "tutorial.json: onComplete: UIScreen.Open: no screen is named \"NoSuchScreen\""},
        {"a screen that is there", "tutorial.json",
         R"({"onComplete": [{"call": "UIScreen.Open", "args": ["OptionsMenu"]}]})", nullptr},
        {"unknown file", "bonuses2.json", "{}", "bonuses2.json: (file): unknown file"},
        {"missing required file", "smithies.json", nullptr, "smithies.json: (file): missing"},
        // A translation keeps the numbered places of its English text, no fewer and no more.
        {"a place lost in a translation", "lang/de.json",
         R"({"name": "Deutsch", "plural": "one-other",
             "decimalSeparator": ",", "groupSeparator": ".",
             "texts": {"Needs {0} more gold": "Es fehlt noch Gold"}})",
         "lang/de.json: \"Needs {0} more gold\": the Deutsch (de) translation \"Es fehlt noch "
         "Gold\" lacks {0}"},
        {"a place added in a plural form", "lang/de.json",
         R"({"name": "Deutsch", "plural": "one-other",
             "decimalSeparator": ",", "groupSeparator": ".",
             "texts": {"Buy {0} upgrades": ["{0} Upgrade kaufen", "{0} Upgrades {1} kaufen"]}})",
         "lang/de.json: \"Buy {0} upgrades\": the Deutsch (de) translation \"{0} Upgrades {1} "
         "kaufen\" has {1}, which the English text does not"},
        {"a translation with its places", "lang/de.json",
         R"({"name": "Deutsch", "plural": "one-other",
             "decimalSeparator": ",", "groupSeparator": ".",
             "texts": {"Needs {0} more gold": "Es fehlen noch {0} Gold"}})",
         nullptr},
        // A screen half built when its text is refused must not be lost (LeakSanitizer).
        {"credits not a text", "options.json", R"({"credits": 5})",
         "options.json: options: \"credits\" must be a text"},
    };
    for (const ContentCase& c : cases) {
        const std::string root = MakeTempDir("yarrowen-check-test");
        const std::string dir = root + "/content";
        std::filesystem::copy(YARROWEN_TEST_CONTENT_DIR, dir);
        // Without the recursive option, copy takes only the files directly in the folder, so
        // lang/de.json needs its folder made first. For board.json the parent already exists and
        // the call changes nothing.
        std::filesystem::create_directories(
            std::filesystem::path(dir + "/" + c.file).parent_path());
        if (c.text)
            std::ofstream(dir + "/" + c.file) << c.text;
        else
            std::filesystem::remove(dir + "/" + c.file);
        SessionConfig config;
        config.contentDir = dir;
        config.dataDir = root + "/data";
        config.configDir = root + "/config";
        // GoogleTest allows one capture of standard error at a time, so it is opened and closed
        // around this single call, before any expectation can leave the loop body.
        testing::internal::CaptureStderr();
        const int status = CheckContent(config);
        const std::string said = testing::internal::GetCapturedStderr();
        if (!c.expected) {
            EXPECT_EQ(status, 0) << c.what << ": " << said;
        } else {
            EXPECT_EQ(status, 1) << c.what;
            // Searched for as a part of the output, so other lines may stand before or after the
            // expected one.
            EXPECT_NE(said.find(c.expected), std::string::npos) << c.what << ": " << said;
        }
        // Reached after a failed case too, since the checks above are EXPECT and not ASSERT; the
        // remaining cases then still run.
        std::filesystem::remove_all(root);
    }
}

}  // namespace
}  // namespace yr::test
