#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/SaveManagerCastError.h"
#include "foundation/SaveManagerWriter.h"
#include "foundation/Store.h"
#include "foundation/StoreHandOver.h"
#include "platform/Bytes.h"
#include "platform/FileSystem.h"
#include "platform/Routine.h"
#include "platform/Singleton.h"
#include "platform/StoreInspector.h"
#include "platform/TaggedEntries.h"
#include "platform/TaggedValue.h"

namespace yr {

class TaggedFile;

// The kind under which a value is looked up in the platform preference store when an older
// version of the game kept it there.
enum class PrefType { String = 0, Int = 1, Float = 2 };

// The one key-value store of the game's state. Every value lives in memory; changed keys are
// written to the save file every 5 seconds, one frame after a migration, when the application
// is paused and on Save(). A damaged save file is kept aside and what can be read is loaded.
// The static operations act on the single instance (doing nothing when there is no scene).
class SaveManager : public Singleton<SaveManager>, public StoreInspector {
  public:
    // ---- Static operations for the game ----
    static void SetInt(const std::string& key, std::int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetDouble(const std::string& key, double value);
    static void SetString(const std::string& key, const std::string& value);

    // A key read as another kind than it was written with gives the default and logs an error
    // line naming the key (once per key and kind); the stored value is left as it is.
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    // The key's value, else the alias's, else the default; no migration.
    static std::int32_t GetInt(const std::string& key, const std::string& alias,
                               std::int32_t defaultValue);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static double GetDouble(const std::string& key, double defaultValue = 0.0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // A stored rate or amount: a double that is finite and not negative, else 0 with an error
    // line naming the key (a tampered rate of -1000 made gold go negative).
    static double GetAmount(const std::string& key);
    // A stored whole number kept within the range it makes sense in (a level, a count, a
    // multiplier), both ends included: a value beyond it gives the nearer end, with an error
    // line naming the key, so that no sum on a value a save can hold overflows.
    using IntRange = Store::IntRange;
    static std::int32_t GetIntWithin(const std::string& key, std::int32_t defaultValue,
                                     IntRange range);
    static std::int32_t GetIntWithin(const std::string& key, const std::string& alias,
                                     std::int32_t defaultValue, IntRange range);

    // In the platform preference store, or in the store (after an attempt to load).
    static bool HasKey(const std::string& key);
    // Writes the pending changes now. Returns false (and logs, keeping the changes for the next
    // attempt) when the file cannot be written.
    static bool Save();
    // Holds back every write of the file until the matching ReleaseWrites, which then writes
    // all that changed meanwhile in one replacement of the file: changes of several subsystems
    // that only make sense together (a prestige reset) reach the disk together or not at all.
    static void HoldWrites();
    static void ReleaseWrites();
    // Leaves a save file without entries and forgets every value, so the next start is a new
    // game. From then on this store takes no values (the managers of the erased game still
    // write theirs when the scene is torn down); the store of the rebuilt scene starts clean.
    // Backups are kept. Returns false, erasing nothing, when the file could not be written.
    static bool EraseData();
    // Erases, then asks for a new scene through `onErased`: every way to erase ends in a
    // restart, since this store takes nothing more once erased.
    static bool EraseAndRestart();
    static inline std::function<void()> onErased;
    // The save file's bytes with every pending change written: what an export carries.
    // Nothing when the file cannot be written or read.
    static std::optional<Bytes> CurrentFileBytes();
    // Makes `bytes` (a whole save from elsewhere) the save file, keeping the file it replaces
    // beside it as "<name>.replaced-<stamp>" (its path in `kept`), then takes no more values,
    // as after EraseData, and asks for a new scene through `onErased`. Returns false,
    // changing nothing, when the files cannot be written.
    static bool ReplaceAndRestart(const Bytes& bytes, std::string& kept);

    // ---- Instance operations ----
    // The typed reads and writes that the static operations forward to, for the components
    // this store is handed to.
    Store& GetStore() { return store_; }

    // Reads the save file into `data` (pending changes win). False when there is no file or it
    // cannot be read at all; a damaged file is salvaged, kept aside, and counts as loaded.
    bool LoadData(const std::string& file);
    // Writes `changes` over the save file and empties it. Throws FileError (or
    // TaggedFormatError) when writing fails; `changes` then keeps its values.
    void SaveChanges();
    // The autosave step: the same bytes as SaveChanges, written by a background thread; the
    // outcome is taken in by the next frame or the next file access.
    void SaveChangesInBackground();
    // Copies the save file, byte for byte and atomically, into the next of the four rotating
    // backup files. A save without entries, damaged or not yet written is not backed up.
    void SaveBackup();
    bool KeyExists(const std::string& key);

    template <class T>
    T GetObj(const std::string& key, const T& defaultValue);
    template <class T>
    T GetObj(const std::string& key, const std::string& alias, const T& defaultValue);

    // Moves a value an older version kept in the platform preferences into the store.
    void OverridePref(const std::string& key, PrefType prefType);
    void AddChange(const std::string& key, TaggedValue value);
    // Saves the pending changes one frame from now (once, however often it is called).
    void WaitSave();
    Routine Autosave(double seconds);
    Routine QueueSave();

    // Every entry of a save file (salvaged if damaged), without touching the store.
    TaggedEntries GetData(const std::string& file);
    // Puts a value into `data` alone, not into `changes`.
    void AddToData(const std::string& id, TaggedValue value);

    // Waits for an autosave still being written in the background and takes in its outcome
    // (a failed one puts its changes back). Every other file access does this first.
    void FinishWrites();

    // ---- Component and inspection ----
    ~SaveManager() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    std::optional<std::string> DescribeValue(const std::string& key) override;

    // File access for this store; tests pass a failing one. Null means the device's own files.
    void SetFileSystem(FileSystem* files);
    // Absolute paths under Services::DataDir().
    const std::filesystem::path& SavePath() const;
    std::filesystem::path BackupPath(int index) const;

    bool DataLoaded() const { return dataLoaded; }
    // Why the last write of the save file failed; empty once a write went through (or before
    // any was needed). Its changes are still pending then, and lost if the game ends.
    const std::string& LastWriteError() const { return lastWriteError_; }
    bool WritesHeld() const { return holds_ > 0; }
    bool Erased() const { return erased_; }
    bool SaveQueued() const { return saveQueued; }
    const TaggedEntries& Changes() const { return changes; }
    const TaggedEntries& Data() const { return data; }

    // Relative to the data folder; `{0}` in `backup` is the backup index 0..3.
    std::string filename = "Yarrowen1/saveData.txt";
    std::string backup = "Yarrowen1/Backup/backup{0}Data.txt";

    static constexpr int kBackupCount = 4;
    static constexpr double kAutosaveSeconds = 5.0;
    // Real seconds an autosave also waits for since the last one. A run faster than real time
    // (a headless day in seconds) would otherwise write thousands of files that guard nothing:
    // the autosave protects the player's real minutes. 0 (windowed play, scripts, tests): every
    // 5 game seconds.
    static inline double autosaveWallSeconds = 0.0;

  private:
    friend class Store;
    struct Found {
        const TaggedValue* value = nullptr;
        const std::string* key = nullptr;  // the key or the alias, whichever held the value
    };
    // Loads first if not yet loaded; then the key's value, else the alias's.
    Found Lookup(const std::string& key, const std::string* alias);
    FileSystem& Files();
    // Logs a read of the wrong kind once per key and kind.
    void ReportWrongKind(const SaveManagerCastError& error);
    std::filesystem::path Resolve(const std::string& relative) const;
    // Every read retries the load while no save exists: the save's path is worked out once.
    mutable std::filesystem::path savePath_;
    mutable std::string savePathDir_, savePathFile_;  // what it was worked out from
    void EnsureAutosave();
    // Loads the bytes of an existing save file into `data`, salvaging a damaged one.
    // Returns true when the file was damaged.
    bool TakeFileEntries(const Bytes& bytes, const std::string& file);
    // Keeps the damaged file beside the save before anything replaces it; returns the copy.
    std::filesystem::path KeepDamagedCopyIfPending(TaggedFile& tagged);
    // The save file's bytes as this store last wrote or read them.
    const Bytes& Image();
    // The bytes of the save file with `changes` written over it.
    Bytes NextImage();
    bool HasSomethingToWrite() const { return !changes.Empty() || imageUnwritten_; }
    // Asks every holder for what it holds back, in turn order; a store whose scene is being
    // torn down asks no one (the holders may be gone).
    void CollectHandOvers();
    // A holder of changes joins through its Store (JoinHandOver) and is asked before writes.
    void AddHandOver(StoreHandOver* holder, StoreHandOver::Turn turn);
    // The whole-file operations the Store offers (and the static ones forward to).
    void Hold();
    void Release();
    bool EraseThenRestart();
    std::optional<Bytes> ExportBytes();
    bool ReplaceThenRestart(const Bytes& bytes, std::string& kept);
    void RemoveHandOver(StoreHandOver* holder);
    // After a write: a save that was missing is now the store's own, loaded as it stands.
    void TakeWrittenSave();
    // Makes the preference deletions of written migrations permanent.
    void SavePrefsAfterMigration();
    // SaveChanges that logs a failure instead of throwing; `context` names the caller.
    bool TrySave(const char* context);
    bool Erase();
    bool Replace(const Bytes& bytes, std::string& kept);
    // From now on nothing is taken in; the store holds exactly `image`.
    void StopTakingValues(Bytes image);

    bool dataLoaded = false;
    TaggedEntries changes;
    TaggedEntries data;
    bool saveQueued = false;

    bool autosaveStarted_ = false;
    bool backupTaken_ = false;
    bool missingReported_ = false;  // a missing save is said once, not at every lookup
    // No save file was found and this store has written none yet: with the folder locked to
    // this game nothing else makes one, so lookups do not look for it again.
    bool saveMissing_ = false;
    // What the save file holds (or is being made to hold by the writer); empty when unknown.
    std::shared_ptr<const Bytes> image_;
    // The image is not yet on disk (entries salvaged from a damaged file).
    bool imageUnwritten_ = false;
    bool damagedCopyPending_ = false;
    bool prefsMigrated_ = false;
    std::unique_ptr<SaveManagerWriter> writer_;
    TaggedEntries inFlight_;  // the changes the writer is writing
    bool inFlightMigrated_ = false;
    bool inFlightImageUnwritten_ = false;
    int holds_ = 0;        // HoldWrites not yet released
    bool erased_ = false;  // EraseData done: nothing more is taken in
    std::string lastLoadError_;
    std::string lastWriteError_;
    std::set<std::string> wrongKindsReported_;
    struct HandOver {
        StoreHandOver::Turn turn;
        StoreHandOver* holder;
    };
    std::vector<HandOver> handOvers_;  // by turn, then in the order joined
    bool collecting_ = false;          // a holder that saves while handing over is not asked again
    FileSystem* files_ = nullptr;
    std::unique_ptr<FileSystem> ownFiles_;
    Store store_{*this};
};

template <class T>
T SaveManager::GetObj(const std::string& key, const T& defaultValue) {
    const Found found = Lookup(key, nullptr);
    if (!found.value) return defaultValue;
    if (const T* typed = std::get_if<T>(found.value)) return *typed;
    ReportWrongKind(
        SaveManagerCastError(*found.key, KindOf(*found.value), KindOf(TaggedValue(T{}))));
    return defaultValue;
}

template <class T>
T SaveManager::GetObj(const std::string& key, const std::string& alias, const T& defaultValue) {
    const Found found = Lookup(key, &alias);
    if (!found.value) return defaultValue;
    if (const T* typed = std::get_if<T>(found.value)) return *typed;
    ReportWrongKind(
        SaveManagerCastError(*found.key, KindOf(*found.value), KindOf(TaggedValue(T{}))));
    return defaultValue;
}

}  // namespace yr
