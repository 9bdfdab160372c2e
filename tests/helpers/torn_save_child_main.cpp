// Buys something and is killed right after a chosen save, for the torn-save test.
// Usage: torn_save_child CONTENT_DIR DATA_DIR KILL_AFTER_SAVE LINE...
// A fresh game gets 1,000,000 gold and 1,000 gems on an empty board that spawns nothing, and
// writes them; then it plays the script lines (the purchase), pauses and resumes at once (the
// player leaves and comes back), plays 11 seconds and quits. It kills itself with SIGKILL right
// after the n-th completed replacement of the save file from the purchase on (0 = never); a
// run that was not killed prints "saves N".
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/GameSession.h"
#include "app/ScenarioCommands.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "platform/Log.h"
#include "platform/RealFileSystem.h"

namespace {

// The real disk, with a kill right after a chosen completed rename onto the save file; the
// autosave thread renames through it too.
class KillingFileSystem : public yr::RealFileSystem {
  public:
    explicit KillingFileSystem(long killAfter) : killAfter_(killAfter) {}
    long Saves() const { return saves_; }

  protected:
    int RenameFile(const std::string& from, const std::string& to) override {
        const int result = RealFileSystem::RenameFile(from, to);
        const bool save = to.size() >= 12 && to.compare(to.size() - 12, 12, "saveData.txt") == 0;
        if (result == 0 && save && ++saves_ == killAfter_) ::raise(SIGKILL);
        return result;
    }

  private:
    long killAfter_;
    std::atomic<long> saves_{0};
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) return 1;
    KillingFileSystem files(std::stol(argv[3]));
    yr::Log::SetQuiet(true);
    yr::SessionConfig config;
    config.contentDir = argv[1];
    config.dataDir = argv[2];
    config.configDir = std::string(argv[2]) + "/config";
    config.fakeClocks = true;
    yr::GameSession session(config);
    session.Start();
    session.Step(1);
    auto* board = yr::MergeManager::Instance();
    board->EmptyAllSlots();
    auto* currency = yr::CurrencyController::Instance();
    currency->AddCurrency(yr::Currency::Gold, 1.0e6);
    currency->AddCurrency(yr::Currency::Gems, 1000);
    currency->SaveCurrentCurrency();
    session.Step(1);
    if (!yr::SaveManager::Save()) return 1;

    yr::SaveManager::Instance()->SetFileSystem(&files);
    yr::ScenarioCommands commands(session, std::cout);
    for (int i = 4; i < argc; ++i) {
        const std::string problem = commands.Run(argv[i]);
        if (!problem.empty()) {
            std::cerr << argv[i] << ": " << problem << '\n';
            return 1;
        }
    }
    session.Pause();
    session.Resume();
    session.Advance(11.0);
    session.Quit();
    std::printf("saves %ld\n", files.Saves());
    return 0;
}
