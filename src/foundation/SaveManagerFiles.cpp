#include <fmt/format.h>

#include <chrono>

#include "foundation/SaveManager.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/RefusedFileError.h"
#include "platform/Services.h"
#include "platform/TaggedCodec.h"
#include "platform/TaggedFile.h"
#include "platform/TaggedFormatError.h"

// The store's file side apart from saving: loading (with salvage), backups, erasing, paths.

namespace yr {

namespace {

constexpr const char* kLatestBackupKey = "latestBackup";

}  // namespace

bool SaveManager::LoadData(const std::string& file) {
    FinishWrites();
    EnsureAutosave();
    const bool named = file == filename;
    const std::filesystem::path other = named ? std::filesystem::path() : Resolve(file);
    const std::filesystem::path& path = named ? SavePath() : other;
    const bool ours = named || path == SavePath();
    Bytes bytes;
    try {
        if (!Files().Exists(path)) {
            if (ours) {
                image_ = std::make_shared<const Bytes>();
                saveMissing_ = true;
            }
            // A save first made in this start is not backed up when it is loaded later on.
            backupTaken_ = true;
            if (!ours || !missingReported_) Log::Info("Failed to load " + file);
            if (ours) missingReported_ = true;
            return false;
        }
        bytes = Files().ReadFile(path);
    } catch (const RefusedFileError& error) {
        // Reading it would block or eat memory, and a copy would be as large: rename it away
        // and start as without a save.
        try {
            TaggedFile tagged(Files());
            const auto aside =
                tagged.MoveAside(path, TaggedFile::DamagedStamp(std::chrono::system_clock::now()));
            Log::Error(fmt::format("Save file {} is refused ({}); it is kept as {}", file,
                                   error.what(), aside.string()));
        } catch (const std::exception& moveError) {
            Log::Error(fmt::format("Save file {} is refused ({}) and cannot be set aside: {}", file,
                                   error.what(), moveError.what()));
            if (ours) image_.reset();
            return false;
        }
        return LoadData(file);
    } catch (const FileError& error) {
        // The file stays as it is: a later save cannot read it either, so it is not replaced.
        if (ours) image_.reset();
        const std::string line = fmt::format("Failed to load {}: {}", file, error.what());
        if (line != lastLoadError_) Log::Error(line);
        lastLoadError_ = line;
        return false;
    }
    lastLoadError_.clear();
    const bool damaged = TakeFileEntries(bytes, file);
    if (ours && !damaged) image_ = std::make_shared<const Bytes>(std::move(bytes));
    dataLoaded = true;
    // A salvaged file is not backed up: it would push a whole backup out of the rotation.
    if (!damaged && !backupTaken_) {
        backupTaken_ = true;
        try {
            SaveBackup();
        } catch (const std::exception& error) {
            Log::Error(fmt::format("Could not write a backup of {}: {}", file, error.what()));
        }
    }
    return true;
}

bool SaveManager::TakeFileEntries(const Bytes& bytes, const std::string& file) {
    TaggedDecoded decoded = TaggedCodec::Decode(bytes);
    const TaggedEntries* entries = &decoded.entries;
    TaggedSalvage salvage;
    if (decoded.damage) {
        salvage = TaggedCodec::Salvage(bytes);
        entries = &salvage.entries;
    }
    for (const TaggedEntry& entry : *entries) {
        if (!changes.Contains(entry.key)) data.Set(entry.key, entry.value);
    }
    if (!decoded.damage) return false;

    // The next save replaces the damaged file with what was salvaged.
    image_ = std::make_shared<const Bytes>(TaggedCodec::Encode(salvage.entries));
    imageUnwritten_ = true;
    damagedCopyPending_ = true;
    std::string kept;
    try {
        TaggedFile tagged(Files());
        kept = "the damaged file is kept as " + KeepDamagedCopyIfPending(tagged).string();
    } catch (const std::exception& error) {
        kept = fmt::format("the damaged file could not be copied yet ({})", error.what());
    }
    Log::Error(
        fmt::format("Save file {} is damaged at byte {} ({}): kept {} entries, lost {} bytes; {}",
                    file, decoded.damage->offset, decoded.damage->what, salvage.entries.Size(),
                    salvage.lostBytes, kept));
    return true;
}

std::filesystem::path SaveManager::KeepDamagedCopyIfPending(TaggedFile& tagged) {
    if (!damagedCopyPending_) return {};
    const std::string stamp = TaggedFile::DamagedStamp(std::chrono::system_clock::now());
    std::filesystem::path copy = tagged.KeepDamagedCopy(SavePath(), stamp);
    damagedCopyPending_ = false;
    return copy;
}

TaggedEntries SaveManager::GetData(const std::string& file) {
    FinishWrites();
    const std::filesystem::path path = Resolve(file);
    if (!Files().Exists(path)) return {};
    return TaggedCodec::Salvage(Files().ReadFile(path)).entries;
}

void SaveManager::SaveBackup() {
    if (erased_) return;  // an empty game would push a real one out of the rotation
    FinishWrites();
    if (!dataLoaded) {
        backupTaken_ = true;  // this backup is the one of this start
        LoadData(filename);
    }
    // A copy of the save file byte for byte: merging into the old backup would mix two games.
    const std::filesystem::path save = SavePath();
    if (imageUnwritten_ || !Files().Exists(save)) return;
    const Bytes bytes = Files().ReadFile(save);
    const TaggedDecoded decoded = TaggedCodec::Decode(bytes);
    if (decoded.damage || decoded.entries.Empty()) {
        Log::Info("No backup of " + filename + ": it holds no whole game");
        return;
    }
    PreferenceStore& prefs = Services::Prefs();
    const int latest = prefs.GetInt(kLatestBackupKey, -1);
    const int index = latest >= 0 && latest < kBackupCount - 1 ? latest + 1 : 0;
    const std::filesystem::path path = BackupPath(index);
    Files().CreateDirectories(path.parent_path());
    Files().WriteAtomically(path, bytes);
    prefs.SetInt(kLatestBackupKey, index);
    // Flushing the preferences also makes the deletion of a migrated key permanent, so the
    // migrated value must be in the save file first.
    if (prefsMigrated_ && !TrySave("backup")) return;
    if (!prefs.Save()) Log::Error("Could not save preferences (latest backup)");
}

bool SaveManager::Erase() {
    FinishWrites();
    try {
        TaggedFile tagged(Files());
        KeepDamagedCopyIfPending(tagged);
        tagged.WriteAll(SavePath(), TaggedEntries{});
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Could not erase {}: {}", filename, error.what()));
        return false;
    }
    StopTakingValues({});
    Log::Info("Save data erased: " + filename + "; nothing more is stored until the game restarts");
    return true;
}

bool SaveManager::Replace(const Bytes& bytes, std::string& kept) {
    // The game being replaced is kept as it is now, not as of the last autosave.
    if (erased_ || !TrySave("before replacing the save")) return false;
    FinishWrites();
    try {
        TaggedFile tagged(Files());
        kept.clear();
        if (Files().Exists(SavePath()))
            kept = tagged
                       .KeepCopy(SavePath(), "replaced",
                                 TaggedFile::DamagedStamp(std::chrono::system_clock::now()))
                       .string();
        Files().CreateDirectories(SavePath().parent_path());
        Files().WriteAtomically(SavePath(), bytes);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Could not replace {}: {}", filename, error.what()));
        return false;
    }
    StopTakingValues(bytes);
    Log::Info("Save replaced: " + filename +
              (kept.empty() ? "" : "; the old one is kept as " + kept) +
              "; nothing more is stored until the game restarts");
    return true;
}

void SaveManager::StopTakingValues(Bytes image) {
    image_ = std::make_shared<const Bytes>(std::move(image));
    imageUnwritten_ = false;
    changes.Clear();
    data.Clear();
    dataLoaded = true;
    erased_ = true;
    SavePrefsAfterMigration();
}

std::filesystem::path SaveManager::Resolve(const std::string& relative) const {
    return std::filesystem::path(Services::DataDir()) / relative;
}

const std::filesystem::path& SaveManager::SavePath() const {
    const std::string& dir = Services::DataDir();
    if (savePath_.empty() || savePathDir_ != dir || savePathFile_ != filename) {
        savePath_ = Resolve(filename);
        savePathDir_ = dir;
        savePathFile_ = filename;
    }
    return savePath_;
}

std::filesystem::path SaveManager::BackupPath(int index) const {
    std::string relative = backup;
    const auto at = relative.find("{0}");
    if (at != std::string::npos) relative.replace(at, 3, std::to_string(index));
    return Resolve(relative);
}

}  // namespace yr
