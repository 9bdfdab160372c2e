// A process saving in a loop is killed with SIGKILL at random moments: after every kill the
// save file is whole and each key holds the value of the last confirmed save or of the one
// that was under way.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/TaggedCodec.h"
#include "platform/TaggedTestSupport.h"

extern char** environ;

namespace yr {
namespace {

constexpr int kKeys = 24;  // as in save_crash_child

// The child, started with its stdout on a pipe.
class Child {
  public:
    explicit Child(const std::string& dataDir) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string program = SAVE_CRASH_CHILD;
        char* args[] = {program.data(), const_cast<char*>(dataDir.c_str()), nullptr};
        const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
        if (failed != 0) throw std::runtime_error("cannot start " + program);
    }
    ~Child() {
        if (pid_ > 0) Kill();
        ::close(out_);
    }

    bool WaitReady() {
        pollfd p{out_, POLLIN, 0};
        while (text_.find("ready\n") == std::string::npos) {
            if (::poll(&p, 1, 5000) <= 0 || !ReadSome()) return false;
        }
        return true;
    }
    // Kills the child and returns the last round it confirmed, if any.
    std::optional<int> Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        while (ReadSome()) {
        }
        const auto at = text_.rfind("saved ");
        if (at == std::string::npos) return std::nullopt;
        const auto end = text_.find('\n', at);
        if (end == std::string::npos) return std::nullopt;
        return std::stoi(text_.substr(at + 6, end - at - 6));
    }

  private:
    bool ReadSome() {
        char buffer[4096];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n <= 0) return false;
        text_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string text_;
};

std::int32_t IntAt(const TaggedEntries& entries, const std::string& key) {
    const TaggedValue* value = entries.Find(key);
    if (!value || !std::holds_alternative<std::int32_t>(*value)) return -1;
    return std::get<std::int32_t>(*value);
}

TEST(SaveManagerCrashTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewValues) {
    constexpr int kKills = 200;
    test::TempFolder folder;
    const auto save = folder / "Yarrowen1/saveData.txt";
    std::mt19937 random(20261223);
    int onDisk = -1;  // the round the file holds
    int unconfirmed = 0;
    int longestWaitUs = 6000;  // grows on a machine too slow to finish a save in time
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Child child(folder.Path().string());
        ASSERT_TRUE(child.WaitReady());
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<int>(0, longestWaitUs)(random)));
        const std::optional<int> confirmed = child.Kill();
        const int old = confirmed.value_or(onDisk);
        if (onDisk < 0 && !confirmed && !std::filesystem::exists(save)) {
            longestWaitUs = std::min(longestWaitUs * 2, 500'000);
            continue;
        }

        const Bytes bytes = test::ReadBytes(save);
        const auto damage = TaggedCodec::Validate(bytes);
        ASSERT_FALSE(damage) << "byte " << damage->offset << ": " << damage->what;
        const TaggedEntries entries = TaggedCodec::DecodeStrict(bytes);
        const int now = IntAt(entries, "k0");
        ASSERT_TRUE(now == old || now == old + 1) << "k0 " << now << ", confirmed " << old;
        for (int k = 1; k < kKeys; ++k) ASSERT_EQ(IntAt(entries, "k" + std::to_string(k)), now);
        ASSERT_EQ(IntAt(entries, "carried"), 12345);
        if (now != old) ++unconfirmed;
        longestWaitUs = now == onDisk ? std::min(longestWaitUs * 2, 500'000)
                                      : std::max(longestWaitUs / 2, 6000);
        onDisk = now;
    }
    EXPECT_GT(onDisk, 0);
    // How often a kill came after a save reached the disk but before it was confirmed.
    RecordProperty("unconfirmedSavesFoundWhole", unconfirmed);
}

}  // namespace
}  // namespace yr
