#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "foundation/SaveManager.h"
#include "platform/FaultyFileSystem.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/TaggedCodec.h"
#include "platform/TaggedTestSupport.h"
#include "platform/Time.h"

namespace yr::test {

// In-memory preferences that count how often they were made permanent.
class CountingPreferences : public MemoryPreferenceStore {
  public:
    bool Save() override {
        ++saves;
        return true;
    }
    int saves = 0;
};

// A bare scene holding only the store, over a temporary data folder, in-memory preferences and
// a file system that fails on demand. Restart() quits and starts again as a new process would;
// Crash() starts again without the pause a quit brings.
class StoreTest : public ::testing::Test {
  protected:
    StoreTest() {
        Log::SetQuiet(true);
        Time::Reset();
        Services::SetDataDir(folder.Path().string());
        Services::SetPrefs(&prefs);
        Start();
    }
    ~StoreTest() override {
        scene.reset();
        Services::Reset();
    }

    void Start() {
        scene = std::make_unique<Scene>();
        store = scene->CreateNode("SaveManager")->AddComponent<SaveManager>();
        store->SetFileSystem(&files);
        scene->Awaken();
    }
    void Restart() {
        scene->Quit();
        scene.reset();
        Start();
    }
    void Crash() {
        scene.reset();
        Start();
    }
    void Step(int frames = 1) { scene->StepFixed(frames); }
    // Just past one autosave period.
    void StepPastAutosave() { Step(static_cast<int>(SaveManager::kAutosaveSeconds * 60) + 1); }

    std::filesystem::path SaveFile() const { return folder / "Yarrowen1/saveData.txt"; }
    bool SaveExists() const { return std::filesystem::exists(SaveFile()); }
    Bytes SaveBytes() const { return ReadBytes(SaveFile()); }
    TaggedEntries OnDisk() const { return TaggedCodec::DecodeStrict(SaveBytes()); }
    void PutSave(const Bytes& bytes) {
        std::filesystem::create_directories(SaveFile().parent_path());
        WriteBytes(SaveFile(), bytes);
    }
    // Names in the save's folder that start with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        if (!std::filesystem::exists(SaveFile().parent_path())) return found;
        for (const auto& name : files.ListDirectory(SaveFile().parent_path()))
            if (name.rfind(prefix, 0) == 0) found.push_back(name);
        return found;
    }

    TempFolder folder;
    CountingPreferences prefs;
    FaultyFileSystem files;
    std::unique_ptr<Scene> scene;
    SaveManager* store = nullptr;
};

}  // namespace yr::test
