/*
 * Turns the stored game into one line of text and brings such a line back in. Copy and SaveToFile
 * both get their line from ExportLine, while Paste and LoadFromFile both end in ImportText. An
 * import has two steps: ImportText decodes the line, holds the bytes in pending_ and shows what
 * they contain, and only ConfirmImport hands them to the store. Outcomes are told through the
 * status label.
 */
#include "board/SaveTextMenu.h"

#include <filesystem>

#include "board/MergeManager.h"
#include "board/SaveSummary.h"
#include "foundation/CurrencyController.h"
#include "foundation/Store.h"
#include "platform/Clipboard.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/RealFileSystem.h"
#include "platform/Services.h"
#include "platform/TaggedCodec.h"
#include "platform/lang/Translator.h"
#include "shell/AudioManager.h"

namespace yr {
namespace {

constexpr Color kSaid{0.85f, 0.95f, 0.85f, 1.0f};
constexpr Color kRefused{1.0f, 0.72f, 0.6f, 1.0f};

}  // namespace

std::string SaveTextMenu::Amount(double value) const {
    return currency_.FormatToString(value);
}

void SaveTextMenu::Open() {
    // Clears the message left from an earlier visit.
    Say("", false);
    UIScreen::Open();
}

std::string SaveTextMenu::FilePath() const {
    return (std::filesystem::path(Services::DataDir()) / kFileName).string();
}

// Without a status label the message is dropped, so callers need not check for one.
void SaveTextMenu::Say(const std::string& text, bool problem) {
    if (!status) return;
    status->SetText(text);
    // A refusal reads as one in its words first; the colour only adds to them.
    status->color = problem ? kRefused : kSaid;
}

// Returns an empty string when there is no game to export. The reason is already on the status
// label by then, so callers just return and must not overwrite it.
std::string SaveTextMenu::ExportLine() {
    // The board and the moments it was left, as a pause would store them.
    if (board_) board_->SaveMoment();
    // Read after SaveMoment, so that the line holds the board as it is now and not as it was last
    // stored.
    const std::optional<Bytes> bytes = store_.CurrentFileBytes();
    if (!bytes || TaggedCodec::Decode(*bytes).entries.Empty()) {
        Say(Tr(texts.nothingToExport), true);
        return {};
    }
    return SaveText::Encode(*bytes);
}

void SaveTextMenu::Copy() {
    AudioManager::Play("Click", 1.0f);
    const std::string line = ExportLine();
    if (line.empty()) return;
    if (Services::SystemClipboard().SetText(line))
        Say(Tr(texts.copied), false);
    else
        Say(Tr(texts.copyFailed), true);
}

void SaveTextMenu::SaveToFile() {
    AudioManager::Play("Click", 1.0f);
    const std::string line = ExportLine();
    if (line.empty()) return;
    try {
        RealFileSystem files;
        // The file ends with a line break, which the clipboard's copy of the line does not have.
        const std::string text = line + "\n";
        files.WriteAtomically(FilePath(),
                              ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        Say(Tr(texts.saved, FilePath()), false);
    } catch (const std::exception& error) {
        // A failed write is logged with its cause, while the player sees only the path.
        Log::Error("Could not write the save line to " + FilePath() + ": " + error.what());
        Say(Tr(texts.saveFailed, FilePath()), true);
    }
}

void SaveTextMenu::Paste() {
    AudioManager::Play("Click", 1.0f);
    ImportText(Services::SystemClipboard().GetText());
}

void SaveTextMenu::LoadFromFile() {
    AudioManager::Play("Click", 1.0f);
    try {
        RealFileSystem files;
        // A missing file is an ordinary case with its own message, checked before the read.
        if (!files.Exists(FilePath())) {
            Say(Tr(texts.noFile, FilePath()), true);
            return;
        }
        const Bytes bytes = files.ReadFile(FilePath());
        ImportText(std::string(bytes.begin(), bytes.end()));
    } catch (const std::exception& error) {
        Say(Tr(texts.noFile, FilePath()), true);
    }
}

// Gives the player's wording for each reason a line can be refused. Damaged shares the text after
// the switch, which also serves as the answer for a value with no case of its own.
std::string SaveTextMenu::Refusal(SaveText::Problem problem) const {
    switch (problem) {
        case SaveText::Problem::Empty:
            return Tr(texts.empty);
        case SaveText::Problem::Foreign:
            return Tr(texts.foreign);
        case SaveText::Problem::NewerVersion:
            return Tr(texts.newer);
        case SaveText::Problem::TooLarge:
            return Tr(texts.tooLarge);
        case SaveText::Problem::NoGame:
            return Tr(texts.noGame);
        case SaveText::Problem::Damaged:
        case SaveText::Problem::None:
            break;
    }
    return Tr(texts.damaged);
}

// Both import routes meet here. Nothing in the store changes: a good line is only held and
// described until the player confirms.
void SaveTextMenu::ImportText(const std::string& text) {
    SaveText::Decoded decoded = SaveText::Decode(text);
    if (!decoded.Ok()) {
        Log::Info("Save line refused");
        Say(Refusal(decoded.problem), true);
        return;
    }
    // The summary has to be made before the next statement, which moves the bytes out of decoded.
    const SaveSummary summary =
        SaveSummary::Of(TaggedCodec::DecodeStrict(decoded.bytes), smithyIds);
    // A second import before confirming takes the place of the first.
    pending_ = std::move(decoded.bytes);
    Say("", false);
    if (confirmText)
        confirmText->SetText(
            Tr(texts.holds, Amount(summary.gold), summary.smithies, Amount(summary.hearts)));
    if (confirm) confirm->Open();
}

void SaveTextMenu::ConfirmImport() {
    // Guards against a confirm with nothing waiting, such as a second press or the action called
    // on its own.
    if (pending_.empty()) return;
    AudioManager::Play("Click", 1.0f);
    std::string kept;
    // If the store refuses, the question closes and the message appears on the menu, which stays
    // open beneath it.
    if (!store_.ReplaceAndRestart(pending_, kept)) {
        if (confirm) confirm->Close();
        Say(Tr(texts.replaceFailed), true);
        return;
    }
    // Emptied once used, so that confirming again does nothing.
    pending_.clear();
    if (confirm) confirm->CloseInstant();
    CloseInstant();
}

void SaveTextMenu::CancelImport() {
    pending_.clear();
    if (confirm) confirm->Close();
}

}  // namespace yr
