// The game binary run headless as a player or a supervisor would: a second game on the same
// folder, bad arguments, and being told to stop.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "harness/GameHarness.h"
#include "platform/DataDirLock.h"
#include "platform/TaggedCodec.h"
#include "platform/TaggedTestSupport.h"

extern char** environ;

namespace yr::test {
namespace {

namespace fs = std::filesystem;

const std::string kBinary = YARROWEN_BINARY_DIR "/yarrowen";

class HeadlessRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(kBinary)) GTEST_SKIP() << "the game binary is not built";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::string Folders() const {
        return " --content " YARROWEN_TEST_CONTENT_DIR " --data-dir '" + data.string() +
               "' --config-dir '" + (root / "config").string() + "'";
    }
    // Exit code and everything printed.
    int Run(const std::string& arguments, std::string* output = nullptr) {
        return RunCommand("'" + kBinary + "' " + arguments + Folders(), output);
    }
    // A shell command line; its exit code, and everything it printed.
    static int RunCommand(const std::string& line, std::string* output = nullptr) {
        const std::string command = line + " 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string text;
        char buffer[512];
        while (pipe && std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        const int status = pipe ? ::pclose(pipe) : -1;
        if (output) *output = text;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path root = MakeTempDir("yarrowen-headless");
    fs::path data = root / "data";
};

TEST_F(HeadlessRunnerTest, ASecondGameOnTheSameFolderRefusesToStartNamingTheLock) {
    std::unique_ptr<DataDirLock> first;
    std::string message;
    ASSERT_EQ(DataDirLock::TryAcquire(data, first, message), DataDirLock::Outcome::Acquired);
    std::string output;
    EXPECT_EQ(Run("--headless --seconds 1", &output), 3);
    EXPECT_NE(output.find("yarrowen.lock"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(data / "Yarrowen1/saveData.txt")) << "the second game saved";
    first.reset();
    EXPECT_EQ(Run("--headless --seconds 1", &output), 0) << output;
}

// A folder that cannot hold the save (a file where it should be, the XDG variable pointing at
// a file) lost the run's progress with exit code 0.
TEST_F(HeadlessRunnerTest, ARunWhoseLastSaveFailedExitsFourNamingTheSave) {
    fs::create_directories(root);
    const fs::path file = root / "a-file";
    std::ofstream(file) << "not a folder\n";
    const std::string game = "'" + kBinary + "' --headless --seconds 30 --content " +
                             YARROWEN_TEST_CONTENT_DIR + " --config-dir '" +
                             (root / "config").string() + "'";
    const std::pair<const char*, std::string> cases[] = {
        {"--data-dir names a file", game + " --data-dir '" + file.string() + "'"},
        {"XDG_DATA_HOME names a file",
         "env -u YARROWEN_DATA_DIR XDG_DATA_HOME='" + file.string() + "' " + game},
    };
    for (const auto& [name, command] : cases) {
        SCOPED_TRACE(name);
        std::string output;
        EXPECT_EQ(RunCommand(command, &output), 4) << output;
        EXPECT_NE(output.find("progress could not be saved to " + file.string()), std::string::npos)
            << output;
    }
}

// "--script /dev/zero" grew to 16.8 GB and ignored a stop for 49 s. A script is read as a save
// is: regular files only, at most 16 MiB.
TEST_F(HeadlessRunnerTest, AScriptThatIsNoRegularFileOrTooLargeIsRefusedAtOnce) {
    fs::create_directories(root);
    const fs::path fifo = root / "fifo", huge = root / "huge.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(huge) << "wait 1\n";
    fs::resize_file(huge, 17 * 1024 * 1024);
    const std::pair<std::string, const char*> cases[] = {
        {"/dev/zero", "not a regular file"},
        {fifo.string(), "not a regular file"},
        {huge.string(), "over the limit"},
    };
    for (const auto& [script, why] : cases) {
        SCOPED_TRACE(script);
        std::string output;
        EXPECT_EQ(RunCommand("timeout 20 '" + kBinary + "' --script '" + script + "'" + Folders(),
                             &output),
                  2);
        EXPECT_NE(output.find(script), std::string::npos) << output;
        EXPECT_NE(output.find(why), std::string::npos) << output;
    }
}

// A script plays on clocks of its own: pacing it to the wall clock was silently not done.
TEST_F(HeadlessRunnerTest, RealtimeWithAScriptIsRefused) {
    fs::create_directories(root);
    const fs::path script = root / "wait.txt";
    std::ofstream(script) << "wait 1\n";
    std::string output;
    EXPECT_EQ(Run("--realtime --script '" + script.string() + "'", &output), 2);
    EXPECT_NE(output.find("--realtime"), std::string::npos) << output;
}

TEST_F(HeadlessRunnerTest, SecondsThatAreNoUsableNumberAreBadArguments) {
    for (const char* seconds : {"nan", "inf", "1e308", "-1", "ten"}) {
        std::string output;
        EXPECT_EQ(Run(std::string("--headless --seconds ") + seconds, &output), 2) << seconds;
        EXPECT_NE(output.find(seconds), std::string::npos) << output;
    }
}

// A supervisor's stop must save as the end of the run does (the pause writes "timeLeft"),
// also one that comes while the game is still being built.
TEST_F(HeadlessRunnerTest, TermAndHangUpEndTheRunThroughPauseAndQuit) {
    struct Case {
        int signal;
        int afterMs;
    };
    for (Case c : {Case{SIGTERM, 300}, Case{SIGHUP, 300}, Case{SIGTERM, 0}}) {
        SCOPED_TRACE(testing::Message() << c.signal << " after " << c.afterMs << " ms");
        fs::remove_all(data);
        const std::string folders = (root / "config").string();
        std::vector<std::string> words{kBinary,
                                       "--headless",
                                       "--realtime",
                                       "--seconds",
                                       "600",
                                       "--content",
                                       YARROWEN_TEST_CONTENT_DIR,
                                       "--data-dir",
                                       data.string(),
                                       "--config-dir",
                                       folders};
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, kBinary.c_str(), nullptr, nullptr, argv.data(), environ), 0);
        // The lock file holds the game's pid once it runs; then give it a few frames.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            std::ifstream lock(data / DataDirLock::kFileName);
            std::string pid_text;
            if (lock >> pid_text && pid_text == std::to_string(pid)) break;
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the game did not start";
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(c.afterMs));
        ::kill(pid, c.signal);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "killed by the signal instead of ending the run";
        const fs::path save = data / "Yarrowen1/saveData.txt";
        ASSERT_TRUE(fs::exists(save));
        EXPECT_TRUE(TaggedCodec::DecodeStrict(ReadBytes(save)).Contains("timeLeft"));
    }
}

}  // namespace
}  // namespace yr::test
