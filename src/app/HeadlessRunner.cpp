#include "app/HeadlessRunner.h"

#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "platform/ContentError.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace yr {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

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

}  // namespace

int RunHeadless(const GameOptions& options, const SessionConfig& baseConfig) {
    SessionConfig config = baseConfig;
    config.fakeClocks = !options.script.empty();
    config.fastForward = options.script.empty() && !options.realtime;
    std::ifstream script;
    if (!options.script.empty()) {
        script.open(options.script);
        if (!script) {
            std::cerr << "cannot open script " << options.script << '\n';
            return 2;
        }
    }
    GameSession session(config);
    session.Start();
    stopSignal = 0;
    CatchStopSignals();
    session.stopFlag = &stopSignal;
    if (!options.script.empty()) {
        int code = RunScript(session, script, std::cout, std::cerr);
        session.Quit();
        return stopSignal ? 128 + stopSignal : code;
    }
    const int64_t frames = Time::SecondsToTicks(options.seconds) / Time::kFixedStepTicks;
    auto start = std::chrono::steady_clock::now();
    for (int64_t f = 0; f < frames && !session.GetScene().HasQuit() && !stopSignal; ++f) {
        session.Step(1);
        if (options.realtime) {
            auto due = start + std::chrono::microseconds((f + 1) * 1'000'000 / 60);
            std::this_thread::sleep_until(due);
        }
    }
    session.Quit();
    return stopSignal ? 128 + stopSignal : 0;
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
