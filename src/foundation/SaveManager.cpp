/*
 * Serves reads and writes of keyed values, and the export, erase and replace operations on the
 * whole save. Static calls find the single instance and mostly go through its Store, while the
 * instance side keeps two sets of entries: data for current values and changes for those still to
 * be written. Lookups load the save on demand before searching data, and a recorded change goes
 * into both sets. Once erased_ is set, recording, migration and export are refused.
 */
#include "foundation/SaveManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/NumberFormat.h"
#include "foundation/Store.h"
#include "platform/FloatChars.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/RealFileSystem.h"
#include "platform/Services.h"

// The static operations, lookups and recorded changes. File access is in SaveManagerFiles.cpp.

namespace yr {

namespace {

std::string FloatText(float value) {
    char text[32];
    // The text's length comes from result.ptr, since the rest of the buffer is uninitialised.
    const auto result = ToChars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

// The static operations act on the single instance's store, and do nothing without one.

void SaveManager::SetInt(const std::string& key, std::int32_t value) {
    if (SaveManager* manager = Instance()) manager->GetStore().SetInt(key, value);
}

void SaveManager::SetFloat(const std::string& key, float value) {
    if (SaveManager* manager = Instance()) manager->GetStore().SetFloat(key, value);
}

void SaveManager::SetDouble(const std::string& key, double value) {
    if (SaveManager* manager = Instance()) manager->GetStore().SetDouble(key, value);
}

void SaveManager::SetString(const std::string& key, const std::string& value) {
    if (SaveManager* manager = Instance()) manager->GetStore().SetString(key, value);
}

std::int32_t SaveManager::GetInt(const std::string& key, std::int32_t defaultValue) {
    SaveManager* manager = Instance();
    return manager ? manager->GetStore().GetInt(key, defaultValue) : defaultValue;
}

std::int32_t SaveManager::GetInt(const std::string& key, const std::string& alias,
                                 std::int32_t defaultValue) {
    SaveManager* manager = Instance();
    return manager ? manager->GetStore().GetInt(key, alias, defaultValue) : defaultValue;
}

float SaveManager::GetFloat(const std::string& key, float defaultValue) {
    SaveManager* manager = Instance();
    return manager ? manager->GetStore().GetFloat(key, defaultValue) : defaultValue;
}

double SaveManager::GetDouble(const std::string& key, double defaultValue) {
    SaveManager* manager = Instance();
    return manager ? manager->GetStore().GetDouble(key, defaultValue) : defaultValue;
}

std::string SaveManager::GetString(const std::string& key, const std::string& defaultValue) {
    SaveManager* manager = Instance();
    return manager ? manager->GetStore().GetString(key, defaultValue) : defaultValue;
}

double SaveManager::GetAmount(const std::string& key) {
    SaveManager* manager = Instance();
    return manager ? manager->GetStore().GetAmount(key) : 0.0;
}

// Without an instance the default comes back as given, not brought into the range: a default of 0
// with a range of 1 to 10 gives 0.
std::int32_t SaveManager::GetIntWithin(const std::string& key, std::int32_t defaultValue,
                                       IntRange range) {
    SaveManager* manager = Instance();
    return manager ? manager->GetStore().GetIntWithin(key, defaultValue, range) : defaultValue;
}

std::int32_t SaveManager::GetIntWithin(const std::string& key, const std::string& alias,
                                       std::int32_t defaultValue, IntRange range) {
    SaveManager* manager = Instance();
    return manager ? manager->GetStore().GetIntWithin(key, alias, defaultValue, range)
                   : defaultValue;
}

bool SaveManager::HasKey(const std::string& key) {
    SaveManager* manager = Instance();
    return manager && manager->GetStore().HasKey(key);
}

// No instance counts as success, because there is nothing pending that could be lost; false is
// left to mean a failed write.
bool SaveManager::Save() {
    SaveManager* manager = Instance();
    return !manager || manager->GetStore().Save();
}

bool SaveManager::EraseData() {
    SaveManager* store = Instance();
    return !store || store->Erase();
}

bool SaveManager::EraseAndRestart() {
    if (SaveManager* store = Instance()) return store->GetStore().EraseAndRestart();
    if (onErased) onErased();  // nothing to erase
    return true;
}

std::optional<Bytes> SaveManager::CurrentFileBytes() {
    SaveManager* store = Instance();
    if (!store) return std::nullopt;
    return store->GetStore().CurrentFileBytes();
}

// Unlike erasing, replacing without an instance reports failure, as the given bytes have been
// written nowhere; onErased is not called and kept stays as it was.
bool SaveManager::ReplaceAndRestart(const Bytes& bytes, std::string& kept) {
    SaveManager* store = Instance();
    return store && store->GetStore().ReplaceAndRestart(bytes, kept);
}

// The callback runs only after the erase succeeded, so a failed write leaves the running scene and
// its values in place.
bool SaveManager::EraseThenRestart() {
    if (!Erase()) return false;
    if (onErased) onErased();
    return true;
}

std::optional<Bytes> SaveManager::ExportBytes() {
    if (erased_ || !TrySave("export")) return std::nullopt;
    try {
        // Waiting for the background writer comes before the file is read, so the export cannot
        // pick up a save that is still being replaced. It sits inside the try, so an exception
        // derived from std::exception also ends in an empty result.
        FinishWrites();
        if (!Files().Exists(SavePath())) return std::nullopt;
        return Files().ReadFile(SavePath());
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Could not read {} to export it: {}", filename, error.what()));
        return std::nullopt;
    }
}

bool SaveManager::ReplaceThenRestart(const Bytes& bytes, std::string& kept) {
    if (!Replace(bytes, kept)) return false;
    if (onErased) onErased();
    return true;
}

// The result points into data and at the caller's own key or alias string, so use it before either
// changes or goes away. The key wins even when its value is of another kind than wanted; the alias
// is tried only when the key is absent, and is then the name an error line carries.
SaveManager::Found SaveManager::Lookup(const std::string& key, const std::string* alias) {
    if (!dataLoaded && !saveMissing_) LoadData(filename);
    if (const TaggedValue* value = data.Find(key)) return {value, &key};
    if (alias) {
        if (const TaggedValue* value = data.Find(*alias)) return {value, alias};
    }
    return {};
}

// A value still waiting in the platform preferences counts as existing, although Lookup would not
// find it until OverridePref has moved it.
bool SaveManager::KeyExists(const std::string& key) {
    if (Services::Prefs().HasKey(key)) return true;
    if (!dataLoaded && !saveMissing_) LoadData(filename);
    return data.Contains(key);
}

void SaveManager::OverridePref(const std::string& key, PrefType prefType) {
    PreferenceStore& prefs = Services::Prefs();
    // The erased_ test must come before the deletion below: AddChange drops values after an erase,
    // so the preference would be deleted without its value having been taken over.
    if (erased_ || !prefs.HasKey(key)) return;
    switch (prefType) {
        case PrefType::String:
            AddChange(key, prefs.GetString(key));
            break;
        case PrefType::Int:
            AddChange(key, std::int32_t{prefs.GetInt(key)});
            break;
        case PrefType::Float:
            AddChange(key, prefs.GetFloat(key));
            break;
    }
    prefs.DeleteKey(key);
    // The deletion is made permanent only after the value is in the save file.
    prefsMigrated_ = true;
    WaitSave();
}

void SaveManager::AddChange(const std::string& key, TaggedValue value) {
    if (erased_) return;
    // Copy first, move second: in the other order changes would receive a moved-from value.
    changes.Set(key, value);
    data.Set(key, std::move(value));
}

void SaveManager::AddToData(const std::string& id, TaggedValue value) {
    if (erased_) return;
    data.Set(id, std::move(value));
}

std::optional<std::string> SaveManager::DescribeValue(const std::string& key) {
    const Found found = Lookup(key, nullptr);
    // An absent key gives no result, whereas a stored empty string gives an empty text.
    if (!found.value) return std::nullopt;
    // Each kind needs its own branch here, because a kind matching none would reach the end of the
    // lambda without returning a string.
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::int32_t>) return std::to_string(value);
            if constexpr (std::is_same_v<T, float>) return FloatText(value);
            if constexpr (std::is_same_v<T, double>) return NumberFormat::RoundTrip(value);
            if constexpr (std::is_same_v<T, std::string>) return value;
        },
        *found.value);
}

void SaveManager::ReportWrongKind(const SaveManagerCastError& error) {
    // The whole message serves as the key of the set, so a repeated read of the same wrong kind
    // stays silent while a different message is still logged.
    if (!wrongKindsReported_.insert(error.what()).second) return;
    Log::Error(std::string(error.what()) +
               "; the default is used, and the stored value is kept until this value changes");
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) TrySave("pause");
}

void SaveManager::SetFileSystem(FileSystem* files) {
    // A background write begun with the previous file system has to end before the pointer
    // changes. The caller keeps ownership of files, which must outlive its use here.
    FinishWrites();
    files_ = files;
}

FileSystem& SaveManager::Files() {
    if (files_) return *files_;
    // The device's file system is created on first need and then kept, so going back to null after
    // a test one reuses the same object.
    if (!ownFiles_) ownFiles_ = std::make_unique<RealFileSystem>();
    return *ownFiles_;
}

}  // namespace yr
