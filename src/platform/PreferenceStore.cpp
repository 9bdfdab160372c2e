/*
 * Keeps preferences as typed values in a map and carries them to and from a JSON file.
 * Constructing the file store loads it, the Get methods read only the map, and Save writes the
 * whole map back. A file that is missing, refused or unreadable leaves the map empty, so the
 * getters return the caller's fallbacks. Peek and PeekText read a file without making a store of
 * it: they log nothing and leave the file where it is.
 */
#include "platform/PreferenceStore.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "platform/Log.h"
#include "platform/RealFileSystem.h"
#include "platform/RefusedFileError.h"
#include "platform/TaggedFile.h"

namespace yr {

namespace {

// Keeps the bytes of an unreadable preferences file beside it; says where, for the log.
std::string KeepDamagedCopy(const std::string& path, const std::string& text) {
    RealFileSystem files;
    const std::string base =
        path + ".damaged-" + TaggedFile::DamagedStamp(std::chrono::system_clock::now());
    const ByteView bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    try {
        // A false result is taken as a name already in use, so an earlier copy stays and the next
        // try adds "-2", then "-3", up to "-100".
        for (int attempt = 1; attempt <= 100; ++attempt) {
            const std::string copy = attempt == 1 ? base : base + "-" + std::to_string(attempt);
            if (files.CreateAtomically(copy, bytes)) return "the damaged file is kept as " + copy;
        }
        return "no free name for a copy of the damaged file";
    } catch (const FileError& error) {
        // The failure becomes part of the log line instead of leaving this function, so loading
        // goes on with defaults.
        return std::string("the damaged file could not be copied: ") + error.what();
    }
}

}  // namespace

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    // A stored float is cut toward zero: 2.9 gives 2 and -2.9 gives -2. A stored text gives the
    // fallback.
    if (auto* f = std::get_if<float>(&it->second)) return static_cast<int>(*f);
    return fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    // A float holds whole numbers exactly only up to 16777216, so an int of 16777217 comes back as
    // 16777216.
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Numbers are not turned into text: a key that holds an int or a float gives the fallback.
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

FilePreferenceStore::FilePreferenceStore(std::string path) : path_(std::move(path)) {
    Load();
}

// File layout: {"key": {"int": 1}} / {"float": 0.5} / {"text": "..."}.
void FilePreferenceStore::Load() {
    RealFileSystem files;
    std::string text;
    try {
        // No file is the normal state before the first Save, so nothing is logged.
        if (!files.Exists(path_)) return;
        const Bytes bytes = files.ReadFile(path_);
        text.assign(bytes.begin(), bytes.end());
    } catch (const RefusedFileError& error) {
        // A FIFO or a link to /dev/zero: renamed away, as copying it would never end.
        std::string kept;
        // The move can fail as well; that changes only the wording of the log line, and the store
        // still starts empty.
        try {
            kept = "it is kept as " +
                   TaggedFile(files)
                       .MoveAside(path_, TaggedFile::DamagedStamp(std::chrono::system_clock::now()))
                       .string();
        } catch (const std::exception& moveError) {
            kept = std::string("it cannot be set aside: ") + moveError.what();
        }
        Log::Error("Preferences refused (" + std::string(error.what()) +
                   "); starting with defaults; " + kept);
        return;
    } catch (const FileError& error) {
        Log::Error("Preferences at " + path_ + " cannot be read (" + error.what() +
                   "); starting with defaults");
        return;
    }
    // Parse turns a bad document down before it touches the map, so no half-read values are left
    // in it.
    if (!Parse(text, values_)) {
        // The next Save replaces the file, so what it held is kept beside it first.
        Log::Error("Preferences at " + path_ + " cannot be read; starting with defaults; " +
                   KeepDamagedCopy(path_, text));
    }
}

bool FilePreferenceStore::Parse(const std::string& text,
                                std::map<std::string, PreferenceStore::Value>& values) {
    // With exceptions off, malformed text gives a discarded value, which is not an object; an
    // empty file and a top-level array fail the same test.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return false;
    for (auto& [key, entry] : doc.items()) {
        // One entry of the wrong shape is skipped and the others still load.
        if (!entry.is_object()) continue;
        // The first kind that fits wins, in the order int, float, text. 1.0 under "int" is no
        // integer and is not taken, while a plain 1 under "float" is.
        if (entry.contains("int") && entry["int"].is_number_integer())
            values[key] = entry["int"].get<int>();
        else if (entry.contains("float") && entry["float"].is_number())
            values[key] = entry["float"].get<float>();
        else if (entry.contains("text") && entry["text"].is_string())
            values[key] = entry["text"].get<std::string>();
    }
    return true;
}

// Returns the values in a memory store that has no tie to the file, and an empty one when the file
// is missing or cannot be read or parsed.
MemoryPreferenceStore FilePreferenceStore::Peek(const std::string& path) {
    MemoryPreferenceStore peeked;
    try {
        RealFileSystem files;
        if (!files.Exists(path)) return peeked;
        const Bytes bytes = files.ReadFile(path);
        std::map<std::string, Value> values;
        if (Parse(std::string(bytes.begin(), bytes.end()), values))
            for (auto& [key, value] : values) peeked.Put(key, std::move(value));
    } catch (const std::exception&) {
        // What cannot be read is the store's to report when it loads.
    }
    return peeked;
}

// An empty result can mean no file, no such key, an entry of another kind or a stored empty text;
// the caller cannot tell these apart.
std::string FilePreferenceStore::PeekText(const std::string& path, const std::string& key) {
    try {
        RealFileSystem files;
        if (!files.Exists(path)) return "";
        const Bytes bytes = files.ReadFile(path);
        auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        // The key is checked before doc[key] is used, because indexing a non-const JSON object
        // with an absent key would add it.
        if (!doc.is_object() || !doc.contains(key) || !doc[key].is_object()) return "";
        const auto& entry = doc[key];
        return entry.contains("text") && entry["text"].is_string()
                   ? entry["text"].get<std::string>()
                   : "";
    } catch (const std::exception&) {
        return "";
    }
}

bool FilePreferenceStore::Save() {
    // Starts as an object, so an empty map is written as {}; a default JSON value would be written
    // as null, which Parse turns down.
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : values_) {
        // The kind is stored with the value, so a float of 1 comes back as a float and not as an
        // int.
        if (auto* i = std::get_if<int>(&value))
            doc[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value))
            doc[key] = {{"float", *f}};
        else
            doc[key] = {{"text", std::get<std::string>(value)}};
    }
    // The error code keeps this from throwing and is not looked at: a folder that could not be
    // made shows up as a failed write below.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    std::string text = doc.dump(2);
    if (!AtomicFile::Write(path_, text)) {
        Log::Error("Could not write preferences to " + path_);
        // The map is unchanged after a failure, so the caller can try Save again.
        return false;
    }
    return true;
}

}  // namespace yr
