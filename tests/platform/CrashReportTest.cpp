/*
 * Checks crash reporting from both ends: a child program is crashed in three ways and its log,
 * save and note are read back, then the sentences about an earlier crash are compared in English
 * and German. TakeEarlier turns the note into an Earlier, whose Sentence stays English while Shown
 * follows the language set in Translator. That language outlasts the test that sets it, so the
 * test goes back to English at its end.
 */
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
#include "platform/lang/ShippedLanguages.h"
#include "platform/lang/Translator.h"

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
    // A shell reports a command killed by signal n as exit code 128 + n, so 139 gives 11. An
    // ordinary exit gives 0, which is none of the expected signals.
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
    // An exception nothing catches ends in std::terminate, which aborts, so "throw" dies of the
    // same signal as "abort" and only the reported text tells them apart.
    const Case cases[] = {
        {"segv", SIGSEGV, "signal 11 (SIGSEGV)"},
        {"abort", SIGABRT, "signal 6 (SIGABRT)"},
        {"throw", SIGABRT, "an exception nothing caught: the forge cracked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const std::string dir = test::MakeTempDir("crash");
        // No core file is written, and exec puts the child in the shell's place, so its signal is
        // the one std::system reports.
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
        // The child set the copy aside before it played on, so equal files show that the later
        // changes were not written during the crash.
        EXPECT_EQ(ReadFile(save), ReadFile(save + ".before"));

        const std::string note = dir + "/last-crash.txt";
        const std::string said = CrashReport::TakeEarlier(note).Sentence();
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // beginning of the sentence.
        EXPECT_EQ(said.rfind("The last run stopped with " + std::string(c.what) + ";", 0), 0u)
            << said;
        EXPECT_NE(said.find(dir + "/yarrowen.log from byte "), std::string::npos) << said;
        EXPECT_EQ(CrashReport::TakeEarlier(note).Sentence(), "") << "said once";
        std::filesystem::remove_all(dir);
    }
}

// The log keeps English; the box the player reads speaks their language, with what stopped
// the run and the path as they were told.
TEST(CrashReport, TheEarlierCrashIsShownInThePlayersLanguage) {
    const CrashReport::Earlier earlier{"signal 11 (SIGSEGV)", "/d/yarrowen.log", "120"};
    const CrashReport::Earlier noByte{"signal 11 (SIGSEGV)", "/d/yarrowen.log", ""};
    EXPECT_EQ(earlier.Shown(), earlier.Sentence() + ".");
    EXPECT_EQ(noByte.Shown(), noByte.Sentence() + ".");
    Translator::Use(*ShippedLanguages::Load(YARROWEN_SOURCE_CONTENT_DIR).Find("de"));
    EXPECT_EQ(earlier.Shown(),
              "Der letzte Lauf endete mit signal 11 (SIGSEGV); sein Bericht steht in "
              "/d/yarrowen.log ab Byte 120.");
    EXPECT_EQ(noByte.Shown(),
              "Der letzte Lauf endete mit signal 11 (SIGSEGV); sein Bericht steht in "
              "/d/yarrowen.log.");
    EXPECT_EQ(earlier.Sentence().rfind("The last run stopped with", 0), 0u);
    Translator::UseEnglish();
    EXPECT_EQ(CrashReport::Earlier{}.Shown(), "");
}

}  // namespace
}  // namespace yr
