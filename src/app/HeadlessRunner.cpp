#include "app/HeadlessRunner.h"

#include <pthread.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "platform/ContentError.h"
#include "platform/FileError.h"
#include "platform/Log.h"
#include "platform/RealFileSystem.h"
#include "platform/Time.h"

namespace yr {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

// The run ended, but what it played is not in the save: its last write failed.
constexpr int kNotSaved = 4;

void RequestStop(int signal) {
    stopSignal = signal;
}

// SIGTERM, SIGHUP and SIGINT end a headless run as its end would: through pause and quit,
// which save. Without this the process died with the changes since the last autosave.
void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

// While the game is built and plays its first frame a stop waits (the game has not started
// yet, so there would be nothing to pause and save); it is taken as soon as the frame is over.
// Threads started meanwhile keep them held, so that the main thread is the one stopped.
class HeldStopSignals {
  public:
    HeldStopSignals() {
        sigset_t stops;
        sigemptyset(&stops);
        for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaddset(&stops, signal);
        pthread_sigmask(SIG_BLOCK, &stops, &before_);
    }
    ~HeldStopSignals() { Release(); }
    HeldStopSignals(const HeldStopSignals&) = delete;
    HeldStopSignals& operator=(const HeldStopSignals&) = delete;
    void Release() {
        if (held_) pthread_sigmask(SIG_SETMASK, &before_, nullptr);
        held_ = false;
    }

  private:
    sigset_t before_;
    bool held_ = true;
};

// Quits through pause (which saves) and says whether that kept the run: a bad script line
// first, then a save that failed, then a stop by a signal.
int Finish(GameSession& session, int code) {
    session.Quit();
    if (code != 0) return code;
    const std::string problem = session.SaveProblem();
    if (!problem.empty()) {
        std::cerr << "yarrowen: " << problem << '\n';
        return kNotSaved;
    }
    return stopSignal ? 128 + stopSignal : 0;
}

}  // namespace

int RunHeadless(const GameOptions& options, const SessionConfig& baseConfig) {
    SessionConfig config = baseConfig;
    config.fakeClocks = !options.script.empty();
    config.fastForward = options.script.empty() && !options.realtime;
    std::istringstream script;
    if (!options.script.empty()) {
        // Read as a save is: a FIFO or /dev/zero would never end, and a huge file fill memory.
        try {
            const Bytes bytes = RealFileSystem().ReadFile(options.script);
            script.str(std::string(bytes.begin(), bytes.end()));
        } catch (const FileError& error) {
            std::cerr << "yarrowen: cannot play the script: " << error.what() << '\n';
            return 2;
        }
    }
    stopSignal = 0;
    CatchStopSignals();
    HeldStopSignals held;
    GameSession session(config);
    session.Start();
    session.stopFlag = &stopSignal;
    if (!options.script.empty()) {
        held.Release();
        return Finish(session, RunScript(session, script, std::cout, std::cerr));
    }
    const int64_t frames = Time::SecondsToTicks(options.seconds) / Time::kFixedStepTicks;
    auto start = std::chrono::steady_clock::now();
    for (int64_t f = 0; f < frames && !session.GetScene().HasQuit() && !stopSignal; ++f) {
        session.Step(1);
        held.Release();
        if (options.realtime) {
            auto due = start + std::chrono::microseconds((f + 1) * 1'000'000 / 60);
            std::this_thread::sleep_until(due);
        }
    }
    return Finish(session, 0);
}

// The check builds a whole scene; it runs over a scratch folder so that the player's save is
// neither read nor written.
int CheckContent(const SessionConfig& baseConfig) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "yarrowen-check-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::cerr << "cannot make a scratch folder for the check\n";
        return 1;
    }
    SessionConfig config = baseConfig;
    config.fakeClocks = true;
    config.memoryPrefs = true;
    config.dataDir = pattern + "/data";
    config.configDir = pattern + "/config";
    int code = 0;
    try {
        GameSession session(config);
        session.Start();
        std::cout << "content in " << config.contentDir << " is valid\n";
    } catch (const ContentError& e) {
        std::cerr << "content error: " << e.what() << '\n';
        code = 1;
    }
    std::error_code ec;
    fs::remove_all(pattern, ec);
    return code;
}

}  // namespace yr
