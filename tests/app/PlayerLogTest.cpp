// What a player's yarrowen.log holds after a game hour: lines that tell something, each with its
// time and level, and no developer chatter unless --verbose asks for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "platform/BuildInfo.h"

namespace yr::test {
namespace {

namespace fs = std::filesystem;

const std::string kBinary = YARROWEN_BINARY_DIR "/yarrowen";

// Runs the real binary through the shell and returns the lines of the log it wrote under root;
// what it prints is thrown away. A bad exit code is recorded as a failure but the log is still
// read. A missing log gives an empty list, which the caller must check before using front().
std::vector<std::string> PlayAnHour(const fs::path& root, const std::string& flags) {
    const std::string command = "'" + kBinary + "' --headless --seconds 3600 " + flags +
                                " --content " YARROWEN_SOURCE_CONTENT_DIR " --data-dir '" +
                                (root / "data").string() + "' --config-dir '" +
                                (root / "config").string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(root / "data/yarrowen.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(PlayerLogTest, EveryLineHasATimeAndALevelAndDebugChatterOnlyWhenVerbose) {
    if (!fs::exists(kBinary)) GTEST_SKIP() << "the game binary is not built";
    // Group 1 is the level and group 2 the text, which may not be empty. INFO is padded to five
    // characters like DEBUG and ERROR, hence the two spaces after it in the check of the first
    // line.
    const std::regex shape(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (DEBUG|INFO |ERROR) (.+))");
    // Matched against the whole text: "12.5" alone tells a reader nothing and fails, while "gold
    // 12.5" passes.
    const std::regex bareNumber(R"(-?[0-9.]+)");
    const std::vector<std::string> chatter = {
        "Yeah Dont destroy is here buddy.", "[Singleton] Using instance already created",
        "Ad loaded. Click show to present!", "weaponSmith", "ca-app-pub-"};
    for (bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "a player's log");
        const fs::path root = MakeTempDir("yarrowen-log");
        const std::vector<std::string> lines = PlayAnHour(root, verbose ? "--verbose" : "");
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.front().find("INFO  " + BuildInfo::VersionLine("yarrowen") +
                                     " started; data folder"),
                  std::string::npos)
            << lines.front();
        int debugLines = 0;
        for (const std::string& line : lines) {
            std::smatch match;
            // Fatal, because the groups read below are only filled by a line that matched.
            ASSERT_TRUE(std::regex_match(line, match, shape)) << line;
            const std::string text = match[2];
            EXPECT_FALSE(std::regex_match(text, bareNumber)) << line;
            bool isChatter = false;
            // True only when the text starts with the phrase; a line that has it further on is not
            // counted as chatter. Chatter that does not turn up at all is fine, but where it does
            // it must be DEBUG.
            for (const std::string& c : chatter) isChatter |= text.rfind(c, 0) == 0;
            if (isChatter) EXPECT_EQ(match[1], "DEBUG") << line;
            debugLines += match[1] == "DEBUG";
        }
        // The verbose run must have debug lines, which shows that the flag works and that the zero
        // expected of the other run means something.
        if (verbose)
            EXPECT_GT(debugLines, 0);
        else
            EXPECT_EQ(debugLines, 0);
        // A fatal check above returns before this, so the folder and its log are then still there
        // to be read.
        fs::remove_all(root);
    }
}

}  // namespace
}  // namespace yr::test
