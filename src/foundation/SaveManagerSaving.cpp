#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "foundation/SaveManager.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/TaggedCodec.h"
#include "platform/TaggedFile.h"

// Writing the changes: at once (Save, pause, a migration) or in the background (the autosave
// step), and the routines that decide when.

namespace yr {

SaveManager::~SaveManager() {
    FinishWrites();
}

void SaveManager::Update() {
    // An autosave of the previous frame is normally written by now; this rarely waits.
    if (writer_ && writer_->Busy()) FinishWrites();
}

const Bytes& SaveManager::Image() {
    if (!image_) {
        const std::filesystem::path path = SavePath();
        image_ =
            std::make_shared<const Bytes>(Files().Exists(path) ? Files().ReadFile(path) : Bytes{});
    }
    return *image_;
}

Bytes SaveManager::NextImage() {
    // A damaged file must be salvaged, and kept aside, before anything is written over it.
    if (!dataLoaded && !saveMissing_) LoadData(filename);
    TaggedFile tagged(Files());
    KeepDamagedCopyIfPending(tagged);
    return TaggedCodec::Rewrite(Image(), changes);
}

void SaveManager::SaveChanges() {
    if (holds_ > 0) return;  // written whole on release
    FinishWrites();
    CollectHandOvers();
    if (!HasSomethingToWrite()) return;
    auto next = std::make_shared<const Bytes>(NextImage());
    const std::filesystem::path path = SavePath();
    if (path.has_parent_path()) Files().CreateDirectories(path.parent_path());
    Files().WriteAtomically(path, *next);
    image_ = std::move(next);
    imageUnwritten_ = false;
    changes.Clear();
    lastWriteError_.clear();
    TakeWrittenSave();
    SavePrefsAfterMigration();
}

void SaveManager::SaveChangesInBackground() {
    if (holds_ > 0) return;
    FinishWrites();
    CollectHandOvers();
    if (!HasSomethingToWrite()) return;
    image_ = std::make_shared<const Bytes>(NextImage());
    inFlightImageUnwritten_ = std::exchange(imageUnwritten_, false);
    inFlight_ = std::move(changes);
    changes.Clear();
    inFlightMigrated_ = prefsMigrated_;
    prefsMigrated_ = false;
    if (!writer_) writer_ = std::make_unique<SaveManagerWriter>();
    writer_->Submit(Files(), SavePath(), image_);
}

void SaveManager::AddHandOver(StoreHandOver* holder, StoreHandOver::Turn turn) {
    const auto after = std::find_if(handOvers_.begin(), handOvers_.end(),
                                    [turn](const HandOver& other) { return other.turn > turn; });
    handOvers_.insert(after, HandOver{turn, holder});
}

void SaveManager::RemoveHandOver(StoreHandOver* holder) {
    std::erase_if(handOvers_, [holder](const HandOver& entry) { return entry.holder == holder; });
}

void SaveManager::CollectHandOvers() {
    if (collecting_ || IsDestroyed() || erased_) return;
    collecting_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{collecting_};
    // A holder may join or leave while it hands over.
    const std::vector<HandOver> list = handOvers_;
    for (const HandOver& entry : list) entry.holder->HandOverToStore();
}

void SaveManager::FinishWrites() {
    if (!writer_ || !writer_->Busy()) return;
    const std::string error = writer_->Collect();
    TaggedEntries batch = std::move(inFlight_);
    inFlight_.Clear();
    const bool migrated = std::exchange(inFlightMigrated_, false);
    const bool imageUnwritten = std::exchange(inFlightImageUnwritten_, false);
    if (error.empty()) {
        lastWriteError_.clear();
        TakeWrittenSave();
        // A migration made during the write is not in the file yet: its own save keeps the
        // preferences then.
        if (migrated && !prefsMigrated_) {
            prefsMigrated_ = true;
            SavePrefsAfterMigration();
        }
        return;
    }
    // A salvaged image that did not reach the disk is still to be written.
    imageUnwritten_ = imageUnwritten_ || imageUnwritten;
    // The batch goes back ahead of what was set since, with the newer values.
    TaggedEntries pending;
    for (const TaggedEntry& entry : batch) {
        const TaggedValue* newer = changes.Find(entry.key);
        pending.Set(entry.key, newer ? *newer : entry.value);
    }
    for (const TaggedEntry& entry : changes) pending.Set(entry.key, entry.value);
    changes = std::move(pending);
    prefsMigrated_ = prefsMigrated_ || migrated;
    lastWriteError_ = error;
    Log::Error(fmt::format("Could not save {} (autosave): {}; {} changes kept for the next attempt",
                           filename, error, changes.Size()));
}

void SaveManager::TakeWrittenSave() {
    // The store holds everything the file it just made holds.
    if (!saveMissing_) return;
    saveMissing_ = false;
    dataLoaded = true;
}

void SaveManager::SavePrefsAfterMigration() {
    if (!prefsMigrated_) return;
    prefsMigrated_ = false;
    if (!Services::Prefs().Save()) Log::Error("Could not save preferences (migrated keys)");
}

bool SaveManager::TrySave(const char* context) {
    try {
        SaveChanges();
        return true;
    } catch (const std::exception& error) {
        lastWriteError_ = error.what();
        Log::Error(fmt::format("Could not save {} ({}): {}; {} changes kept for the next attempt",
                               filename, context, error.what(), changes.Size()));
        return false;
    }
}

void SaveManager::HoldWrites() {
    if (SaveManager* store = Instance()) store->Hold();
}

void SaveManager::ReleaseWrites() {
    if (SaveManager* store = Instance()) store->Release();
}

void SaveManager::Hold() {
    ++holds_;
}

void SaveManager::Release() {
    if (holds_ == 0) return;
    if (--holds_ == 0) TrySave("held writes");
}

void SaveManager::WaitSave() {
    if (!saveQueued) StartRoutine(QueueSave());
}

Routine SaveManager::QueueSave() {
    saveQueued = true;
    co_await NextFrame{};
    saveQueued = false;
    TrySave("queued save");
}

Routine SaveManager::Autosave(double seconds) {
    auto last = std::chrono::steady_clock::now();
    for (;;) {
        co_await WaitSeconds(seconds);
        if (autosaveWallSeconds > 0.0) {
            const auto now = std::chrono::steady_clock::now();
            if (std::chrono::duration<double>(now - last).count() < autosaveWallSeconds) continue;
            last = now;
        }
        try {
            SaveChangesInBackground();
        } catch (const std::exception& error) {
            lastWriteError_ = error.what();
            Log::Error(fmt::format(
                "Could not save {} (autosave): {}; {} changes kept for the next attempt", filename,
                error.what(), changes.Size()));
        }
    }
}

void SaveManager::EnsureAutosave() {
    if (autosaveStarted_) return;
    autosaveStarted_ = true;
    StartRoutine(Autosave(kAutosaveSeconds));
}

}  // namespace yr
