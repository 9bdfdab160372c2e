// The game binary runs headless against the wall clock, gains gold in its first frame (a debug
// grant), and is killed with SIGKILL once its save file has been written: the next start has
// that gold although the game never paused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/GameSession.h"
#include "foundation/CurrencyController.h"
#include "harness/GameHarness.h"
#include "platform/RealFileSystem.h"
#include "platform/TaggedFile.h"

// Declared at global scope because it names the C library's variable; inside the namespace it
// would be a different one. The child gets this environment.
extern char** environ;

namespace yr::test {
namespace {

namespace fs = std::filesystem;

constexpr double kGrant = 1234;
// Well below the 30 seconds the game is told to run, so the process should still be alive when the
// kill comes.
constexpr auto kGiveUpAfter = std::chrono::seconds(12);

// Test content whose debug switch grants gold as soon as the game starts.
void WriteGrantingContent(const fs::path& dir) {
    // The folder must not hold these files yet, as copy_file without options fails on an existing
    // target.
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(YARROWEN_TEST_CONTENT_DIR))
        fs::copy_file(entry.path(), dir / entry.path().filename());
    // The temporary stream closes at the end of this statement, before the same file is opened for
    // writing below.
    nlohmann::json options = nlohmann::json::parse(std::ifstream(dir / "options.json"));
    // The braces build an array with one object, whose "args" is in turn an array with the single
    // number 1234.
    options["debug"] = {
        {"enabled", true},
        {"onStart", {{{"call", "CurrencyController.AddGold"}, {"args", {kGrant}}}}}};
    std::ofstream(dir / "options.json") << options.dump(2);
}

// The gold of the record in the save file, if the file holds one yet.
std::optional<double> GoldInSaveFile(const fs::path& dataDir) {
    // The game may be writing while this reads, hence the salvaging read. A missing file, a
    // missing key or a value that is not text gives no result, and the caller polls again.
    RealFileSystem files;
    TaggedFile file(files);
    fs::path path = dataDir / "Yarrowen1/saveData.txt";
    if (!file.Exists(path)) return std::nullopt;
    const TaggedSalvage salvage = file.ReadSalvaging(path);
    const TaggedValue* value = salvage.entries.Find("CurrencyData");
    if (!value || !std::holds_alternative<std::string>(*value)) return std::nullopt;
    return CurrencyRecord::Parse(std::get<std::string>(*value), 0).currentGold;
}

// Starts the binary with its output discarded and returns its process id, or -1 on failure. The
// argv pointers point into the strings of words, so words must not change once they are taken; the
// list has to end with a null pointer.
pid_t StartGame(const std::string& binary, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{binary};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int failed = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

TEST(CurrencyControllerCrashTest, GoldSurvivesAKilledHeadlessRun) {
    const std::string binary = YARROWEN_BINARY_DIR "/yarrowen";
    if (!fs::exists(binary)) GTEST_SKIP() << "the game binary is not built: " << binary;
    const fs::path root = MakeTempDir("yarrowen-crash");
    const fs::path content = root / "content", data = root / "data", config = root / "config";
    WriteGrantingContent(content);

    pid_t pid = StartGame(
        binary, {"--headless", "--realtime", "--seconds", "30", "--seed", "1", "--content",
                 content.string(), "--data-dir", data.string(), "--config-dir", config.string()});
    // Must stop the test here: kill with -1 would signal every process the user may signal.
    ASSERT_GT(pid, 0);
    const auto giveUp = std::chrono::steady_clock::now() + kGiveUpAfter;
    std::optional<double> written;
    while (std::chrono::steady_clock::now() < giveUp) {
        written = GoldInSaveFile(data);
        // A new game has 50 gold, so 1284 shows that the grant was saved. More is fine, as the
        // game may earn some meanwhile.
        if (written && *written >= 50 + kGrant) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(pid, SIGKILL);
    // Waiting reaps the child and tells a death by signal from a run that ended by itself.
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
    ASSERT_TRUE(written.has_value()) << "no currency record reached the save file";
    EXPECT_GE(*written, 50 + kGrant);

    {
        SessionConfig restart;
        // The plain content has no debug grant, so the gold found after this start can come only
        // from the save.
        restart.contentDir = YARROWEN_TEST_CONTENT_DIR;
        restart.dataDir = data.string();
        restart.configDir = config.string();
        GameSession session(restart);
        session.Start();
        ASSERT_NE(CurrencyController::Instance(), nullptr);
        EXPECT_GE(CurrencyController::Instance()->currentGold, 50 + kGrant);
    }
    // The session has closed by now, and the error code keeps a failed clean-up from throwing.
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
}  // namespace yr::test
