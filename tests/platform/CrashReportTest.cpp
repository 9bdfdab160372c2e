#include "platform/CrashReport.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "harness/GameHarness.h"

namespace yr {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The signal that ended the child, through the shell or not.
int SignalOf(int status) {
    if (WIFSIGNALED(status)) return WTERMSIG(status);
    return WIFEXITED(status) && WEXITSTATUS(status) > 128 ? WEXITSTATUS(status) - 128 : 0;
}

// A crash writes its report to the log, saves nothing on the way down and leaves a note that
// the next start reads once.
TEST(CrashReport, ACrashIsReportedInTheLogAndTheSaveIsLeftAsItWas) {
    struct Case {
        const char* how;
        int signal;
        const char* what;
    };
    const Case cases[] = {
        {"segv", SIGSEGV, "signal 11 (SIGSEGV)"},
        {"abort", SIGABRT, "signal 6 (SIGABRT)"},
        {"throw", SIGABRT, "an exception nothing caught: the forge cracked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const std::string dir = test::MakeTempDir("crash");
        const std::string command = "ulimit -c 0; exec " + std::string(CRASH_CHILD) + " " +
                                    YARROWEN_TEST_CONTENT_DIR + " " + dir + " " + c.how +
                                    " 2> /dev/null";
        ASSERT_EQ(SignalOf(std::system(command.c_str())), c.signal);
        const std::string log = ReadFile(dir + "/yarrowen.log");
        EXPECT_NE(log.find("crash: " + std::string(c.what) + " in crash_child 1.0.0\n"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("backtrace:"), std::string::npos);
        EXPECT_NE(log.find("CrashOnPurpose"), std::string::npos) << log;
        EXPECT_NE(log.find("crash: end of report"), std::string::npos);
        const std::string save = dir + "/Yarrowen1/saveData.txt";
        EXPECT_EQ(ReadFile(save), ReadFile(save + ".before"));

        const std::string note = dir + "/last-crash.txt";
        const std::string said = CrashReport::TakeEarlier(note);
        EXPECT_EQ(said.rfind("The last run stopped with " + std::string(c.what) + ";", 0), 0u)
            << said;
        EXPECT_NE(said.find(dir + "/yarrowen.log from byte "), std::string::npos) << said;
        EXPECT_EQ(CrashReport::TakeEarlier(note), "") << "said once";
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
}  // namespace yr
