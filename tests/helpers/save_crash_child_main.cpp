// Saves the store in a loop until it is killed, for the crash test. Every round sets every
// counter key to the round number and saves, alternately through Save() and through the
// autosave step; "saved N" on stdout confirms round N is on disk.
// Usage: save_crash_child DATA_DIR
#include <unistd.h>

#include <cstdio>
#include <string>

#include "foundation/SaveManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"

namespace {

constexpr int kKeys = 24;

void Say(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) _exit(4);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 1;
    yr::Log::SetQuiet(true);
    yr::Services::SetDataDir(argv[1]);
    yr::Scene scene;
    auto* store = scene.CreateNode("SaveManager")->AddComponent<yr::SaveManager>();
    scene.Awaken();
    using yr::SaveManager;
    const std::int32_t first = SaveManager::GetInt("k0", -1) + 1;
    if (first == 0) SaveManager::SetInt("carried", 12345);  // written once, carried over after
    Say("ready");
    for (std::int32_t round = first;; ++round) {
        for (int k = 0; k < kKeys; ++k) SaveManager::SetInt("k" + std::to_string(k), round);
        SaveManager::SetString("pad", std::string(500 + round % 3000, 'a' + round % 26));
        SaveManager::SetDouble("half", round * 0.5);
        if (round % 2 == 0) {
            if (!SaveManager::Save()) return 2;
        } else {
            while (!store->Changes().Empty()) scene.StepFixed(1);  // until the autosave step
            store->FinishWrites();
            if (!store->Changes().Empty()) return 3;
        }
        Say("saved " + std::to_string(round));
    }
}
