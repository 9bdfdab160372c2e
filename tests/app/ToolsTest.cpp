// The programs as a shell sees them: their versions, and exit code 2 for every usage error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "harness/GameHarness.h"
#include "platform/BuildInfo.h"

namespace yr {
namespace {

struct Ran {
    int code = -1;
    std::string out;
};

// Runs a program of the build in `folder` with its output caught.
Ran RunIn(const std::string& folder, const std::string& arguments) {
    const std::string command =
        "cd '" + folder + "' && " + std::string(YARROWEN_BINARY_DIR) + "/" + arguments + " 2>&1";
    Ran ran;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return ran;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) ran.out.append(buffer, n);
    const int status = pclose(pipe);
    ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

TEST(Tools, EveryProgramTellsItsVersionAndCommit) {
    const std::string dir = test::MakeTempDir("tools");
    for (const std::string program :
         {"yarrowen", "yarrowen-save", "yarrowen-balance", "yarrowen-clips"}) {
        SCOPED_TRACE(program);
        const Ran ran = RunIn(dir, program + " --version");
        EXPECT_EQ(ran.code, 0);
        EXPECT_EQ(ran.out, BuildInfo::VersionLine(program) + "\n");
    }
    std::filesystem::remove_all(dir);
}

// yarrowen-balance exited 104 and 109 on usage errors; yarrowen-clips without a folder wrote
// its clips into ./content/clips of wherever it was started.
TEST(Tools, UsageErrorsExitTwoAndWriteNothing) {
    const std::string dir = test::MakeTempDir("tools");
    for (const std::string arguments :
         {"yarrowen-balance --bogus", "yarrowen-balance --minutes abc", "yarrowen-clips",
          "yarrowen-save", "yarrowen --seconds -1"}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(RunIn(dir, arguments).code, 2);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    const Ran help = RunIn(dir, "yarrowen --help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("Exit codes: 0 done"), std::string::npos) << help.out;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace yr
