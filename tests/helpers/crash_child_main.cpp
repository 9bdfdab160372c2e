// Plays a little, saves, copies the save aside and then crashes as told, for the crash
// report's test. Usage: crash_child CONTENT_DIR DATA_DIR segv|abort|throw
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/GameSession.h"
#include "foundation/SaveManager.h"
#include "platform/CrashReport.h"
#include "platform/DataPaths.h"
#include "platform/Log.h"

namespace {

// Named in the backtrace the test looks for.
[[gnu::noinline]] void CrashOnPurpose(const std::string& how) {
    if (how == "segv") {
        // Not null: the undefined-behaviour sanitizer would stop at a null store itself.
        volatile int* nowhere = reinterpret_cast<volatile int*>(16);
        *nowhere = 1;
    }
    if (how == "throw") throw std::runtime_error("the forge cracked");
    std::abort();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    yr::DataPaths paths{argv[2], argv[2], ""};
    yr::Log::SetQuiet(true);
    yr::Log::OpenFile(paths.LogFile());
    yr::CrashReport::Install(paths.LogFile(), paths.CrashNoteFile(), "crash_child 1.0.0");
    yr::SessionConfig config;
    config.contentDir = argv[1];
    config.dataDir = paths.dataDir;
    config.configDir = paths.configDir;
    yr::GameSession session(config);
    session.Start();
    session.Advance(20);
    session.Pause();
    session.GetScene().FindObjectOfType<yr::SaveManager>()->FinishWrites();
    const std::string save = paths.dataDir + "/Yarrowen1/saveData.txt";
    std::filesystem::copy_file(save, save + ".before");
    session.Resume();
    session.Advance(2);  // changes the save would take at the next write
    CrashOnPurpose(argv[3]);
    return 0;
}
