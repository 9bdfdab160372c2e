#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "foundation/StoreKeyKinds.h"
#include "platform/FileSystem.h"
#include "platform/SaveText.h"
#include "platform/TaggedEntries.h"

namespace yr {

// The commands of the yarrowen-save tool, which lets players and developers inspect, edit,
// check, restore, export and import save files. Each command writes its result to `out`, a one-line
// error to `err`, and returns the exit code: 0 done, 1 the answer is no (damaged file, no such
// key), 2 the command could not run (missing or unreadable file, bad value), 3 a game holds the
// data folder (set and restore only).
class SaveTool {
  public:
    using Path = std::filesystem::path;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr int kOk = 0;
    static constexpr int kNo = 1;
    static constexpr int kFailed = 2;
    static constexpr int kGameRunning = 3;
    static constexpr std::string_view kSaveFile = "Yarrowen1/saveData.txt";
    static constexpr std::string_view kBackupFolder = "Yarrowen1/Backup";

    SaveTool(FileSystem& files, std::ostream& out, std::ostream& err,
             Clock clock = std::chrono::system_clock::now, StoreKeyKinds kinds = StoreKeyKinds());

    // Prints every entry as JSON in file order; `salvage` prints what a damaged file still holds.
    int Dump(const Path& file, bool salvage = false);
    int Get(const Path& file, const std::string& key);
    // Stores one value, keeping every other entry. Changing a key's kind, or making a key of
    // another kind than the game reads it with, needs `force`. Refused while a game runs.
    int Set(const Path& file, const std::string& key, TaggedKind kind, std::string_view valueText,
            bool force = false);
    int Validate(const Path& file);
    // Puts backup `indexText` (0..3) back as the save, keeping the replaced save as a copy.
    // Refused while a game runs on `dataDir`.
    int Restore(const Path& dataDir, std::string_view indexText);
    // Prints the save as one line of text (SaveText). A damaged save, or one without a game,
    // is refused.
    int Export(const Path& file);
    // Reads such a line from `source` (a file, or "-" for `in`), and only when it is whole
    // makes it the save of `dataDir`, keeping the replaced save as a copy. Refused while a
    // game runs on `dataDir`; a damaged or foreign line changes nothing.
    int Import(const Path& dataDir, const std::string& source, std::istream& in);

    // Strict parse of a value given on the command line: the whole text, in range, finite.
    static std::optional<TaggedValue> ParseValue(TaggedKind kind, std::string_view text);
    // A value as text that parses back to the same bits (numbers) or the text itself.
    static std::string FormatValue(const TaggedValue& value);
    static std::string DumpJson(const TaggedEntries& entries);

  private:
    static const char* Problem(SaveText::Problem problem);
    int Fail(const std::string& message);
    // Exit code when a game holds the folder, else kOk with `lock` held (or empty).
    int LockFolder(const Path& dataDir, std::unique_ptr<class DataDirLock>& lock);
    template <typename Command>
    int Guarded(Command&& command);

    FileSystem& files_;
    std::ostream& out_;
    std::ostream& err_;
    Clock clock_;
    StoreKeyKinds kinds_;
};

}  // namespace yr
