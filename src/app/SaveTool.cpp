/*
 * Carries out each save-file command inside Guarded, which turns a thrown error into a message and
 * exit code 2. Results go to the output stream and most refusals to the error stream, while the
 * returned code tells the caller the outcome. Set, Restore and Import ask for the data folder lock
 * before they read or write the save, and keep it until their lambda returns. Restore and Import
 * check the new bytes first, then copy the old save aside, then write, so a refused input leaves
 * the save as it was.
 */
#include "app/SaveTool.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "board/SaveSummary.h"
#include "foundation/NumberFormat.h"
#include "platform/BitCast.h"
#include "platform/DataDirLock.h"
#include "platform/FloatChars.h"
#include "platform/SaveText.h"
#include "platform/TaggedCodec.h"
#include "platform/TaggedFile.h"
#include "platform/TaggedFormatError.h"

namespace yr {

namespace {

// Takes the whole text or nothing: "12x" stops short of the end and gives nullopt, as do an empty
// text and a number FromChars reports an error for.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, ec] = FromChars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || stop != end) return std::nullopt;
    // Infinity and NaN count as no number, even where FromChars reads them without an error.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// The shortest text that reads back as exactly `value`.
template <typename T>
std::string Shortest(T value) {
    // The end of the text is marked by result.ptr, not by a terminator, so the string is built
    // from the pointer pair.
    char text[64];
    const auto result = ToChars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Returns the JSON value of a float or double and may add "bits" to `entry` on the way. JSON has
// no infinity or NaN, so such a value becomes a text, with its raw bits beside it to tell apart
// NaNs that print alike.
template <typename T>
nlohmann::ordered_json FloatingJson(nlohmann::ordered_json& entry, T value) {
    // The detour through the shortest text keeps floats short in the dump: 0.1f becomes the double
    // 0.1, where a plain widening would give 0.10000000149011612.
    if (std::isfinite(value)) return std::stod(Shortest(value));
    using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    // Two hex digits a byte, padded with zeros: 8 for a float, 16 for a double. An infinite float
    // gives 0x7F800000.
    entry["bits"] = fmt::format("0x{:0{}X}", BitCast<Bits>(value), sizeof(T) * 2);
    return Shortest(value);
}

// An ordered_json keeps its fields in the order they are set, so that order is the layout of the
// dump.
nlohmann::ordered_json EntryJson(const TaggedEntry& item) {
    nlohmann::ordered_json entry;
    entry["key"] = item.key;
    entry["kind"] = KindName(item.value);
    nlohmann::ordered_json value;
    switch (KindOf(item.value)) {
        case TaggedKind::Int:
            value = std::get<std::int32_t>(item.value);
            break;
        case TaggedKind::Float:
            value = FloatingJson(entry, std::get<float>(item.value));
            break;
        case TaggedKind::Double:
            value = FloatingJson(entry, std::get<double>(item.value));
            break;
        case TaggedKind::Text:
            value = std::get<std::string>(item.value);
            break;
    }
    // Set last, because FloatingJson may just have added "bits", which then stands before "value".
    entry["value"] = std::move(value);
    return entry;
}

// Gives two offsets, since the byte where decoding failed can lie well inside the entry it belongs
// to.
std::string Describe(const TaggedDamage& damage) {
    return fmt::format("damaged at byte {}: {} (in the entry starting at byte {})", damage.offset,
                       damage.what, damage.entryOffset);
}

}  // namespace

// The file system and both streams are kept by reference and must outlive the tool; the clock and
// the key kinds are its own.
SaveTool::SaveTool(FileSystem& files, std::ostream& out, std::ostream& err, Clock clock,
                   StoreKeyKinds kinds)
    : files_(files), out_(out), err_(err), clock_(std::move(clock)), kinds_(std::move(kinds)) {}

// Only a folder held elsewhere stops the command. Any other outcome lets it go on, even when
// `lock` stays empty. Since kOk is 0, callers can return the code straight from an `if`.
int SaveTool::LockFolder(const Path& dataDir, std::unique_ptr<DataDirLock>& lock) {
    std::string message;
    if (DataDirLock::TryAcquire(dataDir, lock, message, false) ==
        DataDirLock::Outcome::HeldElsewhere) {
        err_ << "yarrowen-save: " << message << "; quit the game first\n";
        return kGameRunning;
    }
    return kOk;
}

// Without `salvage`, a format error from the read ends in Guarded with code 2 and no JSON. With
// it, the readable entries are printed and damage gives code 1.
int SaveTool::Dump(const Path& file, bool salvage) {
    return Guarded([&] {
        if (!files_.Exists(file)) return Fail("no such file: " + file.string());
        if (!salvage) {
            out_ << DumpJson(TaggedFile(files_).ReadAll(file)) << '\n';
            return kOk;
        }
        const TaggedSalvage salvaged = TaggedFile(files_).ReadSalvaging(file);
        out_ << DumpJson(salvaged.entries) << '\n';
        if (!salvaged.Damaged()) return kOk;
        // The damage goes to the error stream, so the output stream still holds nothing but JSON.
        err_ << fmt::format("yarrowen-save: {} is {}; {} entries kept\n", file.string(),
                            Describe(*salvaged.damage), salvaged.entries.Size());
        return kNo;
    });
}

// A missing key answers 1 and a missing file 2, so a script can tell them apart.
int SaveTool::Get(const Path& file, const std::string& key) {
    return Guarded([&] {
        if (!files_.Exists(file)) return Fail("no such file: " + file.string());
        const TaggedEntries entries = TaggedFile(files_).ReadAll(file);
        const TaggedValue* value = entries.Find(key);
        if (value == nullptr) {
            err_ << fmt::format("yarrowen-save: no key \"{}\" in {}\n", key, file.string());
            return kNo;
        }
        out_ << FormatValue(*value) << '\n';
        return kOk;
    });
}

// Parses the value first, so a bad one is refused before the disk or the lock is touched. The
// write comes only after the kind checks.
int SaveTool::Set(const Path& file, const std::string& key, TaggedKind kind,
                  std::string_view valueText, bool force) {
    return Guarded([&] {
        const std::optional<TaggedValue> value = ParseValue(kind, valueText);
        if (!value) {
            return Fail(fmt::format("not a valid {}: \"{}\"", KindName(kind), valueText));
        }
        if (!files_.Exists(file)) return Fail("no such file: " + file.string());
        // The save lies in "Yarrowen1" under the data folder.
        const Path folder = file.parent_path().filename() == kSaveFile.substr(0, 9)
                                ? file.parent_path().parent_path()
                                : file.parent_path();
        // The lock belongs to the data folder, worked out from the file's path:
        // "data/Yarrowen1/saveData.txt" locks "data", while "other/copy.txt" locks "other".
        std::unique_ptr<DataDirLock> lock;
        // A bare file name has no parent path, so the current folder is locked instead.
        if (const int code = LockFolder(folder.empty() ? Path(".") : folder, lock)) return code;
        TaggedFile tagged(files_);
        // Read under the lock, so that the kind checks below judge the entries as they are now.
        const TaggedEntries entries = tagged.ReadAll(file);
        const TaggedValue* old = entries.Find(key);
        const auto article = [](TaggedKind k) { return k == TaggedKind::Int ? "an" : "a"; };
        if (old != nullptr && KindOf(*old) != kind && !force) {
            return Fail(fmt::format("key \"{}\" holds {} {}; add --force to store {} {}", key,
                                    article(KindOf(*old)), KindName(*old), article(kind),
                                    KindName(kind)));
        }
        // The kind the game expects matters only for a new key; for a stored one the check above
        // decides. A key that kinds_ does not know may be made with any kind.
        const std::optional<TaggedKind> read = kinds_.KindOf(key);
        if (old == nullptr && read && *read != kind && !force) {
            return Fail(fmt::format("the game reads \"{}\" as {} {}; add --force to store {} {}",
                                    key, article(*read), KindName(*read), article(kind),
                                    KindName(kind)));
        }
        // Only the changed entry is handed over, so keeping the others rests on Write merging it
        // into the file.
        tagged.Write(file, TaggedEntries{{key, *value}});
        // Echoes the parsed value rather than the typed text: a double given as 1.50 shows as 1.5.
        out_ << fmt::format("{} = {} ({})\n", key, FormatValue(*value), KindName(kind));
        return kOk;
    });
}

// Decodes the bytes itself, so damage comes back as a result and not as an exception. Either
// finding is the answer asked for and goes to the output stream.
int SaveTool::Validate(const Path& file) {
    return Guarded([&] {
        if (!files_.Exists(file)) return Fail("no such file: " + file.string());
        const Bytes bytes = files_.ReadFile(file);
        const TaggedDecoded decoded = TaggedCodec::Decode(bytes);
        if (!decoded.damage) {
            out_ << fmt::format("{}: ok, {} entries in {} bytes\n", file.string(),
                                decoded.entries.Size(), bytes.size());
            return kOk;
        }
        out_ << fmt::format("{}: {}; {} entries can be salvaged\n", file.string(),
                            Describe(*decoded.damage), TaggedCodec::Salvage(bytes).entries.Size());
        return kNo;
    });
}

int SaveTool::Restore(const Path& dataDir, std::string_view indexText) {
    return Guarded([&] {
        const std::optional<int> index = ParseNumber<int>(indexText);
        // Both ends are allowed, so the file name below runs from backup0Data.txt to
        // backup3Data.txt.
        if (!index || *index < 0 || *index > 3) {
            return Fail(fmt::format("backup number must be 0, 1, 2 or 3, not \"{}\"", indexText));
        }
        std::unique_ptr<DataDirLock> lock;
        if (const int code = LockFolder(dataDir, lock)) return code;
        const Path backup = dataDir / kBackupFolder / fmt::format("backup{}Data.txt", *index);
        if (!files_.Exists(backup)) return Fail("no such backup: " + backup.string());
        const Bytes bytes = files_.ReadFile(backup);
        // Checked before the current save is copied or replaced, so a damaged backup cannot take
        // its place.
        if (const auto damage = TaggedCodec::Validate(bytes)) {
            return Fail(fmt::format("not restored: {} is {}", backup.string(), Describe(*damage)));
        }
        const Path save = dataDir / kSaveFile;
        // Stays empty when there was no save to replace; the closing message then mentions no
        // copy.
        std::string kept;
        if (files_.Exists(save)) {
            TaggedFile tagged(files_);
            // The copy comes before the write: if it throws, Guarded ends the command with the
            // save not yet overwritten.
            kept = tagged.KeepDamagedCopy(save, TaggedFile::DamagedStamp(clock_())).string();
        }
        files_.CreateDirectories(save.parent_path());
        files_.WriteAtomically(save, bytes);
        out_ << fmt::format("restored {} as {}", backup.string(), save.string());
        out_ << (kept.empty() ? "\n" : "; the replaced save is kept as " + kept + "\n");
        return kOk;
    });
}

int SaveTool::Export(const Path& file) {
    return Guarded([&] {
        if (!files_.Exists(file)) return Fail("no such file: " + file.string());
        const Bytes bytes = files_.ReadFile(file);
        // Damage answers 1 here, whereas Restore answers 2 for a damaged backup.
        if (const auto damage = TaggedCodec::Validate(bytes)) {
            err_ << fmt::format("yarrowen-save: not exported: {} is {}\n", file.string(),
                                Describe(*damage));
            return kNo;
        }
        // Undamaged bytes can still hold no entries, and there is then no game to pass on.
        if (TaggedCodec::Decode(bytes).entries.Empty()) {
            err_ << fmt::format("yarrowen-save: not exported: {} holds no game\n", file.string());
            return kNo;
        }
        // Encodes the file's bytes as read, not a fresh encoding of the decoded entries.
        out_ << SaveText::Encode(bytes) << '\n';
        return kOk;
    });
}

// The text is read and decoded before the lock is asked for, so a bad line is refused with code 1
// even while a game runs.
int SaveTool::Import(const Path& dataDir, const std::string& source, std::istream& in) {
    return Guarded([&] {
        std::string text;
        if (source == "-") {
            // Read no more than a line of the largest save could take.
            constexpr std::size_t kMaxLine = SaveText::kMaxSaveBytes * 2;
            // The one extra character tells an overlong input from one of exactly kMaxLine
            // characters.
            text.resize(kMaxLine + 1);
            in.read(text.data(), static_cast<std::streamsize>(text.size()));
            // A short input leaves the rest of the buffer unused; gcount gives the length that was
            // really read.
            text.resize(static_cast<std::size_t>(in.gcount()));
        } else {
            if (!files_.Exists(source)) return Fail("no such file: " + source);
            const Bytes bytes = files_.ReadFile(source);
            text.assign(bytes.begin(), bytes.end());
        }
        const SaveText::Decoded decoded = SaveText::Decode(text);
        if (!decoded.Ok()) {
            err_ << "yarrowen-save: not imported: " << Problem(decoded.problem)
                 << "; nothing was changed\n";
            return kNo;
        }
        std::unique_ptr<DataDirLock> lock;
        if (const int code = LockFolder(dataDir, lock)) return code;
        const Path save = dataDir / kSaveFile;
        std::string kept;
        if (files_.Exists(save)) {
            TaggedFile tagged(files_);
            kept = tagged.KeepCopy(save, "replaced", TaggedFile::DamagedStamp(clock_())).string();
        }
        // A new data folder may have no save folder yet, and the write needs one.
        files_.CreateDirectories(save.parent_path());
        files_.WriteAtomically(save, decoded.bytes);
        // The figures come from the bytes just written, not from reading the file again.
        const SaveSummary summary =
            SaveSummary::Of(TaggedCodec::DecodeStrict(decoded.bytes), kinds_.SmithyIds());
        out_ << fmt::format("imported into {}: gold {}, smithies {}, hearts {}", save.string(),
                            NumberFormat::Display(summary.gold, false), summary.smithies,
                            NumberFormat::Display(summary.hearts, false));
        out_ << (kept.empty() ? "\n" : "; the replaced save is kept as " + kept + "\n");
        return kOk;
    });
}

// The texts continue the sentence "not imported: ...", hence the small first letter and no full
// stop.
const char* SaveTool::Problem(SaveText::Problem problem) {
    switch (problem) {
        case SaveText::Problem::None:
            return "the line is whole";
        case SaveText::Problem::Empty:
            return "there is no save line in it";
        case SaveText::Problem::Foreign:
            return "this is not a Yarrowen save line";
        case SaveText::Problem::NewerVersion:
            return "the line comes from a newer Yarrowen";
        case SaveText::Problem::Damaged:
            return "the line is damaged (cut short or changed)";
        case SaveText::Problem::TooLarge:
            return "the line unpacks to more than a save may hold";
        case SaveText::Problem::NoGame:
            return "the line holds no game";
    }
    // Reached only by a value outside the enum. With no `default`, a compiler that checks switches
    // can point out a new problem that lacks a text.
    return "";
}

// For an Int, 2147483647 is the largest number accepted; 2147483648 does not fit 32 bits and gives
// nullopt.
std::optional<TaggedValue> SaveTool::ParseValue(TaggedKind kind, std::string_view text) {
    switch (kind) {
        case TaggedKind::Int:
            if (auto value = ParseNumber<std::int32_t>(text)) return TaggedValue(*value);
            return std::nullopt;
        case TaggedKind::Float:
            if (auto value = ParseNumber<float>(text)) return TaggedValue(*value);
            return std::nullopt;
        case TaggedKind::Double:
            if (auto value = ParseNumber<double>(text)) return TaggedValue(*value);
            return std::nullopt;
        case TaggedKind::Text:
            // Text is taken as it stands, so an empty one is valid here though it is no number.
            return TaggedValue(std::string(text));
    }
    return std::nullopt;
}

std::string SaveTool::FormatValue(const TaggedValue& value) {
    switch (KindOf(value)) {
        case TaggedKind::Int:
            return std::to_string(std::get<std::int32_t>(value));
        case TaggedKind::Float:
            // Formatted as a float, without widening: 0.1f prints as 0.1, while the double it
            // widens to would need many more digits.
            return Shortest(std::get<float>(value));
        case TaggedKind::Double:
            return Shortest(std::get<double>(value));
        case TaggedKind::Text:
            return std::get<std::string>(value);
    }
    return {};
}

std::string SaveTool::DumpJson(const TaggedEntries& entries) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const TaggedEntry& entry : entries) list.push_back(EntryJson(entry));
    // Indents by two and leaves non-ASCII characters as they are. Bytes that are not valid UTF-8
    // become the replacement character; the default handler would throw and lose the whole dump.
    return list.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Returns the exit code, so a command can report and leave in one statement.
int SaveTool::Fail(const std::string& message) {
    err_ << "yarrowen-save: " << message << '\n';
    return kFailed;
}

// The format error has its own handler so that the message can name the damaged byte. A lock taken
// in the lambda is a local there, so it is destroyed before the handler writes its message.
template <typename Command>
int SaveTool::Guarded(Command&& command) {
    try {
        return command();
    } catch (const TaggedFormatError& error) {
        return Fail(fmt::format("not a whole save file: damaged at byte {}: {}", error.Offset(),
                                error.Problem()));
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}

}  // namespace yr
