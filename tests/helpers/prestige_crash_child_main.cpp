// Plays a prestige reset until it is killed, for the reset's crash test.
// Usage: prestige_crash_child CONTENT_DIR DATA_DIR setup
//        prestige_crash_child CONTENT_DIR DATA_DIR reset KILL_AT_FILE_STEP KILL_AT_FRAME
// "setup" plays a run worth 10^12 gold with the second smithy open and an upgrade bought,
// and quits. "reset" opens the hearts screen, starts the reset, plays 8 seconds and quits;
// it kills itself with SIGKILL before its n-th file step (open, write, sync, close, rename,
// link, folder sync; 0 = never) or at the start of its n-th frame (0 = never). A run that
// was not killed prints "steps N" with the number of file steps it made.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "app/GameSession.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "platform/Log.h"
#include "platform/RealFileSystem.h"
#include "progression/SoulGemMenu.h"
#include "progression/UpgradeController.h"

namespace {

// The real disk, with a kill before a chosen step; the autosave thread counts too.
class KillingFileSystem : public yr::RealFileSystem {
  public:
    explicit KillingFileSystem(long killAt) : killAt_(killAt) {}
    long Steps() const { return steps_; }

  protected:
    int OpenNew(const std::string& path) override { return Step(), RealFileSystem::OpenNew(path); }
    long WriteSome(int fd, const std::uint8_t* data, std::size_t size) override {
        Step();
        return RealFileSystem::WriteSome(fd, data, size);
    }
    int SyncFile(int fd) override { return Step(), RealFileSystem::SyncFile(fd); }
    int CloseFile(int fd) override { return Step(), RealFileSystem::CloseFile(fd); }
    int RenameFile(const std::string& from, const std::string& to) override {
        Step();
        return RealFileSystem::RenameFile(from, to);
    }
    int LinkFile(const std::string& from, const std::string& to) override {
        Step();
        return RealFileSystem::LinkFile(from, to);
    }
    int SyncFolder(const std::string& folder) override {
        Step();
        return RealFileSystem::SyncFolder(folder);
    }

  private:
    void Step() {
        if (++steps_ == killAt_) ::raise(SIGKILL);
    }
    long killAt_;
    std::atomic<long> steps_{0};
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 1;
    const std::string mode = argv[3];
    if (mode == "reset" && argc != 6) return 1;
    // Outlives the session, whose store may still write through it while it is torn down.
    KillingFileSystem files(mode == "reset" ? std::stol(argv[4]) : 0);
    yr::Log::SetQuiet(true);
    yr::SessionConfig config;
    config.contentDir = argv[1];
    config.dataDir = argv[2];
    config.configDir = std::string(argv[2]) + "/config";
    config.fakeClocks = true;
    yr::GameSession session(config);
    session.Start();
    session.Step(1);
    if (mode == "setup") {
        auto* board = yr::MergeManager::Instance();
        yr::CurrencyController::Instance()->AddCurrency(yr::Currency::Gold, 1.0e12);
        board->UnlockShop(1);
        yr::SaveManager::SetInt(yr::UpgradeController::UpgradeKey("weaponSmith", 1), 7);
        session.Step(1);
        session.Quit();
        return 0;
    }
    if (mode != "reset") return 1;
    const long killAtFrame = std::stol(argv[5]);
    yr::SaveManager::Instance()->SetFileSystem(&files);
    auto* menu = session.GetScene().FindObjectOfType<yr::SoulGemMenu>();
    menu->Open();
    menu->KickOffReset();
    for (long frame = 1; frame <= 8 * 60; ++frame) {
        if (frame == killAtFrame) ::raise(SIGKILL);
        session.Step(1);
    }
    session.Quit();
    std::printf("steps %ld\n", files.Steps());
    return 0;
}
