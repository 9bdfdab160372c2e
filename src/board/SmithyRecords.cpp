/*
 * Keeps what the store knows about each smithy under keys made of the smithy's id and a suffix:
 * whether it is open, its board, best items, slot levels, runes and the time it was left. Slots
 * are packed into text and unpacked by position, so the order of the slot list must stay the same
 * between saving and loading. The paid mark and the unlocked mark are separate, which covers the
 * time between buying a smithy and first entering it. ResetAll clears the progress of a run but
 * leaves the lasting records.
 */
#include "board/SmithyRecords.h"

#include <algorithm>

#include "board/BoardKeys.h"
#include "board/CenterToObject.h"
#include "board/RuneBook.h"
#include "board/Smithy.h"
#include "board/SmithyCatalogue.h"
#include "foundation/DateText.h"
#include "foundation/NumberFormat.h"
#include "foundation/PackedText.h"
#include "foundation/Store.h"

namespace yr {

namespace keys = board_keys;

namespace {

// A whole number, or nothing when the text is not one.
bool ParseInt(const std::string& text, std::int32_t& value) {
    return NumberFormat::TryParseInt32(text, value);
}

}  // namespace

// ---- Unlocking ----

bool SmithyRecords::IsUnlocked(int index) const {
    // The first smithy is open whatever the store holds, which also keeps it open after ResetAll
    // sets its mark to 0.
    if (index == 0) return true;
    if (index < 0 || index >= static_cast<int>(smithies_.size())) return false;
    return store_.GetInt(smithies_[index].id + keys::kUnlocked, 0) > 0;
}

// Wider than IsUnlocked: a smithy that is paid for but not yet entered counts too.
bool SmithyRecords::IsEnterable(int index) const {
    if (IsUnlocked(index)) return true;
    if (index < 0 || index >= static_cast<int>(smithies_.size())) return false;
    return store_.GetInt(smithies_[index].id + keys::kPaid, 0) > 0;
}

void SmithyRecords::RecordPaid(int index) {
    if (index < 0 || index >= static_cast<int>(smithies_.size())) return;
    store_.SetInt(smithies_[index].id + keys::kPaid, 1);
}

bool SmithyRecords::IsUnlockable(int index) const {
    if (index == 0) return true;
    if (index < 0 || index >= static_cast<int>(smithies_.size())) return false;
    const Smithy& smithy = smithies_[index];
    if (smithy.shopReqToUnlock < 0 || smithy.shopReqToUnlock >= static_cast<int>(smithies_.size()))
        return false;
    const std::string& gate = smithies_[smithy.shopReqToUnlock].id;
    // Both sides are item indices from 0, and reaching the requirement is enough: with a
    // requirement of 10, a best of 9 fails and 10 passes. A gate with no record counts as 0.
    return HighestThisRound(gate, 0) >= smithy.minUnlockReq;
}

void SmithyRecords::Unlock(int index) {
    if (index < 0 || index >= static_cast<int>(smithies_.size())) return;
    // An open smithy has a board the player built; unlocking it again must not wipe it.
    if (IsUnlocked(index)) return;
    const std::string& id = smithies_[index].id;
    store_.SetInt(id + keys::kUnlocked, 1);
    // LoadBoard reports an empty text as no saved board, so the newly opened smithy does not pick
    // up an old one.
    store_.SetString(id + keys::kBoard, "");
}

// Reads the stored mark directly, unlike IsUnlocked, so the first smithy also counts as never
// entered until MarkEntered is called for it.
bool SmithyRecords::NeverEntered(const std::string& id) const {
    return store_.GetInt(id + keys::kUnlocked, 0) <= 0;
}

void SmithyRecords::MarkEntered(const std::string& id) {
    store_.SetInt(id + keys::kUnlocked, 1);
}

int SmithyRecords::LastShop() const {
    const int last = store_.GetInt(keys::kLastShop, 0);
    // A stored number that is out of range, or names a smithy closed since by a reset, falls back
    // to the first smithy.
    return last > 0 && last < static_cast<int>(smithies_.size()) && IsUnlocked(last) ? last : 0;
}

void SmithyRecords::SetLastShop(int index) {
    store_.SetInt(keys::kLastShop, index);
}

// ---- The board of a smithy ----

std::string SmithyRecords::BoardText(const std::vector<CenterToObject*>& slots) {
    std::vector<std::string> entries;
    entries.reserve(slots.size());
    // A missing slot still writes an entry, because dropping it would shift the later slots to
    // wrong positions on loading.
    for (const CenterToObject* slot : slots) entries.push_back(slot ? slot->GetSaveData() : "-1");
    return packed::Join(entries, '#');
}

// HandBoard and NoteBoard both take their values from here, so the keys and the form of the values
// cannot differ between them.
SmithyRecords::Values SmithyRecords::BoardValues(const std::string& id,
                                                 const std::vector<CenterToObject*>& slots,
                                                 std::int32_t highest,
                                                 std::int32_t highestThisRound,
                                                 double goldPerSecond) {
    return {{id + keys::kMax, highest},
            {id + keys::kBoard, BoardText(slots)},
            {id + keys::kHighestThisRound, highestThisRound},
            {id + keys::kGps, goldPerSecond}};
}

void SmithyRecords::HandBoard(const std::string& id, const std::vector<CenterToObject*>& slots,
                              std::int32_t highest, std::int32_t highestThisRound,
                              double goldPerSecond) {
    for (auto& [key, value] : BoardValues(id, slots, highest, highestThisRound, goldPerSecond))
        boardHandedOver_.Hand(key, std::move(value));
}

void SmithyRecords::NoteBoard(const std::string& id, const std::vector<CenterToObject*>& slots,
                              std::int32_t highest, std::int32_t highestThisRound,
                              double goldPerSecond) {
    for (auto& [key, value] : BoardValues(id, slots, highest, highestThisRound, goldPerSecond))
        boardHandedOver_.Note(key, std::move(value));
}

// Returns false, with the slots untouched, when there is no board text or it is empty. Otherwise
// every existing slot is set: "3#-1#0" puts item 3 in the first, empties the second and puts item
// 0 in the third. Slots beyond the end of the text are emptied, and surplus entries are ignored.
bool SmithyRecords::LoadBoard(const std::string& id,
                              const std::vector<CenterToObject*>& slots) const {
    if (!store_.HasKey(id + keys::kBoard)) return false;
    const std::string text = store_.GetString(id + keys::kBoard, "");
    if (text.empty()) return false;
    const std::vector<std::string> entries = packed::Split(text, '#');
    for (size_t i = 0; i < slots.size(); ++i) {
        CenterToObject* slot = slots[i];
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

std::int32_t SmithyRecords::Highest(const std::string& id, std::int32_t fallback) const {
    return StoredBest(id + keys::kMax, fallback);
}

std::int32_t SmithyRecords::HighestThisRound(const std::string& id, std::int32_t fallback) const {
    return StoredBest(id + keys::kHighestThisRound, fallback);
}

std::int32_t SmithyRecords::StoredBest(const std::string& key, std::int32_t fallback) const {
    if (!store_.HasKey(key)) return fallback;
    // Stored bests are read within 0 to 999, the item indices a line of the largest allowed size
    // can have.
    return store_.GetIntWithin(key, fallback, {0, SmithyCatalogue::kMaxLineItems - 1});
}

void SmithyRecords::SetHighestThisRound(const std::string& id, std::int32_t value) {
    store_.SetInt(id + keys::kHighestThisRound, value);
}

double SmithyRecords::GoldPerSecond(const std::string& id) const {
    return store_.GetAmount(id + keys::kGps);
}

void SmithyRecords::SaveSlotLevels(const std::string& id,
                                   const std::vector<CenterToObject*>& slots) {
    std::vector<std::string> levels;
    for (const CenterToObject* slot : slots)
        levels.push_back(std::to_string(slot ? slot->SlotLevel() : 0));
    store_.SetString(id + keys::kSlotLevels, packed::Join(levels, '#'));
}

void SmithyRecords::LoadSlotLevels(const std::string& id,
                                   const std::vector<CenterToObject*>& slots) const {
    // Starting from level 0 clears what the slots held from another smithy. A slot whose entry is
    // missing or unreadable then stays at 0.
    for (CenterToObject* slot : slots)
        if (slot) slot->LoadSlotAtLevel(0);
    const std::string text = store_.GetString(id + keys::kSlotLevels, "");
    if (text.empty()) return;
    const std::vector<std::string> entries = packed::Split(text, '#');
    for (size_t i = 0; i < slots.size() && i < entries.size(); ++i) {
        std::int32_t level = 0;
        // A level past the last one would open rune positions the slot does not have.
        if (slots[i] && ParseInt(entries[i], level))
            slots[i]->LoadSlotAtLevel(std::clamp(level, 0, CenterToObject::kMaxSlotLevel));
    }
}

void SmithyRecords::SaveRunes(const std::string& id, const std::vector<CenterToObject*>& slots) {
    std::vector<std::string> entries;
    for (size_t i = 0; i < slots.size(); ++i) {
        const CenterToObject* slot = slots[i];
        // Only slots with runes are written, so each entry names its slot: runes on slots 2 and 5
        // give "2=...?5=...". The text after the equals sign is the slot's own.
        if (slot && slot->GetHasRune())
            entries.push_back(std::to_string(i) + "=" + slot->SaveRunes());
    }
    store_.SetString(id + keys::kRunes, packed::Join(entries, '?'));
}

void SmithyRecords::LoadRunes(const std::string& id,
                              const std::vector<CenterToObject*>& slots) const {
    // Runes from the board shown before are removed first, since slots without an entry are not
    // visited below.
    for (CenterToObject* slot : slots)
        if (slot) slot->LoadRunes("");
    const std::string text = store_.GetString(id + keys::kRunes, "");
    if (text.empty()) return;
    for (const std::string& entry : packed::Split(text, '?')) {
        const auto pieces = packed::Split(entry, '=');
        std::int32_t index = -1;
        // An entry without a slot on this board is left out rather than guessed at.
        if (pieces.size() < 2 || !ParseInt(pieces[0], index)) continue;
        if (index < 0 || index >= static_cast<std::int32_t>(slots.size()) || !slots[index])
            continue;
        slots[index]->LoadRunes(pieces[1]);
    }
}

// Reads the text SaveRunes stores without needing any slots, so the runes of a smithy that is not
// on the board can be listed. The slot numbers are dropped; '?' parts the slots and '#' the runes
// within one.
std::vector<Rune> SmithyRecords::GetRunesFromData(const std::string& text) {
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

// ---- Leaving ----

bool SmithyRecords::HasLeft(const std::string& id) const {
    return store_.HasKey(id + keys::kLeft);
}

DateTime SmithyRecords::LeftAt(const std::string& id, const DateTime& fallback) const {
    return GetDateTime(store_.GetString(id + keys::kLeft, ""), fallback);
}

void SmithyRecords::SetLeft(const std::string& id, const DateTime& when) {
    store_.SetString(id + keys::kLeft, SaveDateTime(when));
}

std::optional<DateTime> SmithyRecords::LatestLeft() const {
    std::optional<DateTime> latest;
    // Serves as the fallback for text that cannot be read as a date, so that such an entry is
    // recognised and skipped instead of competing for the latest time.
    const DateTime never{};
    for (const Smithy& smithy : smithies_) {
        const std::string text = store_.GetString(smithy.id + keys::kLeft, "");
        if (text.empty()) continue;
        const DateTime left = GetDateTime(text, never);
        if (left != never && (!latest || left > *latest)) latest = left;
    }
    return latest;
}

// ---- Prestige reset ----

void SmithyRecords::ResetAll(RuneBook* runes) {
    for (size_t i = 0; i < smithies_.size(); ++i) {
        const std::string& id = smithies_[i].id;
        store_.SetInt(id + keys::kUnlocked, 0);
        store_.SetInt(id + keys::kPaid, 0);
        store_.SetInt(id + keys::kHighestThisRound, 0);
        store_.SetDouble(id + keys::kGps, 0.0);
        store_.SetString(id + keys::kBoard, "");
        // The first smithy keeps its runes on its slots. The others' go back to the inventory,
        // and stay where they are when there is no inventory to take them.
        if (i == 0 || !runes) continue;
        // The runes must be read and added before the text is emptied below, as that text is the
        // record they are read from.
        for (const Rune& rune : GetRunesFromData(store_.GetString(id + keys::kRunes, "")))
            runes->AddRune(rune.runeEffect, rune.runeTier);
        store_.SetString(id + keys::kRunes, "");
    }
    // Saved once after the loop, when the runes of all the other smithies have been added.
    if (runes) runes->Save();
}

}  // namespace yr
