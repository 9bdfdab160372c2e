// Board manager: the saved board of each smithy, its slot levels and runes, and the
// date-time text every stored time uses.
#include <algorithm>

#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "board/PackedText.h"
#include "foundation/NumberFormat.h"
#include "foundation/SaveManager.h"
#include "foundation/StoredTime.h"
#include "platform/Log.h"

namespace yr {

namespace {

// A whole number, or nothing when the text is not one.
bool ParseInt(const std::string& text, std::int32_t& value) {
    return NumberFormat::TryParseInt32(text, value);
}

}  // namespace

// ---- Board ----

std::string MergeManager::GetSaveData() const {
    std::vector<std::string> entries;
    entries.reserve(allSlots.size());
    for (const CenterToObject* slot : allSlots)
        entries.push_back(slot ? slot->GetSaveData() : "-1");
    return packed::Join(entries, '#');
}

void MergeManager::SaveLevel() {
    HandOverToStore();
    SaveManager::Save();
}

void MergeManager::HandOverToStore() {
    boardHandedOver_.Hand(selectedShop + "Max", highestReached);
    boardHandedOver_.Hand(selectedShop, GetSaveData());
    boardHandedOver_.Hand(selectedShop + "HighestThisRound", highestThisRound);
    boardHandedOver_.Hand(selectedShop + "GPS", GetTotalGPS());
}

void MergeManager::NoteBoard() {
    boardHandedOver_.Note(selectedShop + "Max", highestReached);
    boardHandedOver_.Note(selectedShop, GetSaveData());
    boardHandedOver_.Note(selectedShop + "HighestThisRound", highestThisRound);
    boardHandedOver_.Note(selectedShop + "GPS", GetTotalGPS());
}

bool MergeManager::LoadLevel() {
    if (!SaveManager::HasKey(selectedShop)) return false;
    const std::string text = SaveManager::GetString(selectedShop, "");
    if (text.empty()) return false;
    const std::vector<std::string> entries = packed::Split(text, '#');
    for (size_t i = 0; i < allSlots.size(); ++i) {
        CenterToObject* slot = allSlots[i];
        if (!slot) continue;
        std::int32_t index = -1;
        // A piece that is not a number counts as an empty slot.
        if (i < entries.size() && ParseInt(entries[i], index) && index >= 0)
            slot->SetupAtIndex(index, false);
        else
            slot->SetupEmpty();
    }
    return true;
}

void MergeManager::EmptyAllSlots() {
    for (CenterToObject* slot : allSlots)
        if (slot) slot->SetupEmpty();
}

std::int32_t MergeManager::GetHighestExisting() const {
    std::int32_t highest = 0;
    for (const CenterToObject* slot : allSlots)
        if (slot && slot->State() == TileState::Active)
            highest = std::max(highest, slot->ItemIndex());
    return highest;
}

// ---- Slot levels ----

void MergeManager::SaveSlotLevels() {
    std::vector<std::string> levels;
    for (const CenterToObject* slot : allSlots)
        levels.push_back(std::to_string(slot ? slot->SlotLevel() : 0));
    SaveManager::SetString(selectedShop + "SlotLvls", packed::Join(levels, '#'));
}

void MergeManager::LoadSlotLevels() {
    for (CenterToObject* slot : allSlots)
        if (slot) slot->LoadSlotAtLevel(0);
    const std::string text = SaveManager::GetString(selectedShop + "SlotLvls", "");
    if (text.empty()) return;
    const std::vector<std::string> entries = packed::Split(text, '#');
    for (size_t i = 0; i < allSlots.size() && i < entries.size(); ++i) {
        std::int32_t level = 0;
        // A level past the last one would open rune positions the slot does not have.
        if (allSlots[i] && ParseInt(entries[i], level))
            allSlots[i]->LoadSlotAtLevel(std::clamp(level, 0, CenterToObject::kMaxSlotLevel));
    }
}

// ---- Runes ----

void MergeManager::SaveRunes() {
    std::vector<std::string> entries;
    for (size_t i = 0; i < allSlots.size(); ++i) {
        const CenterToObject* slot = allSlots[i];
        if (slot && slot->GetHasRune())
            entries.push_back(std::to_string(i) + "=" + slot->SaveRunes());
    }
    SaveManager::SetString(selectedShop + "Runes", packed::Join(entries, '?'));
}

void MergeManager::LoadRunes() {
    for (CenterToObject* slot : allSlots)
        if (slot) slot->LoadRunes("");
    const std::string text = SaveManager::GetString(selectedShop + "Runes", "");
    if (text.empty()) return;
    for (const std::string& entry : packed::Split(text, '?')) {
        const auto pieces = packed::Split(entry, '=');
        std::int32_t index = -1;
        // An entry without a slot on this board is left out rather than guessed at.
        if (pieces.size() < 2 || !ParseInt(pieces[0], index)) continue;
        if (index < 0 || index >= static_cast<std::int32_t>(allSlots.size()) || !allSlots[index])
            continue;
        allSlots[index]->LoadRunes(pieces[1]);
    }
}

void MergeManager::SetupRunes() {
    for (CenterToObject* slot : allSlots)
        if (slot) slot->RefreshRunes();
}

std::vector<Rune> MergeManager::GetRunesFromData(const std::string& text) {
    std::vector<Rune> runes;
    if (text.empty()) return runes;
    for (const std::string& entry : packed::Split(text, '?')) {
        const auto pieces = packed::Split(entry, '=');
        if (pieces.size() < 2 || pieces[1].empty()) continue;
        for (const std::string& piece : packed::Split(pieces[1], '#'))
            if (!piece.empty()) runes.push_back(Rune::FromText(piece));
    }
    return runes;
}

// ---- Date-time text ----

std::string MergeManager::SaveDateTime(const DateTime& dateTime) {
    return StoredTime::Text(dateTime);
}

DateTime MergeManager::GetDateTime(const std::string& text, const DateTime& fallback) {
    if (text.empty()) return fallback;
    if (const std::optional<DateTime> read = StoredTime::Parse(text)) return *read;
    Log::Info("Failed to load time!");
    return fallback;
}

}  // namespace yr
