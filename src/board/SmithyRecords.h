#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/Rune.h"
#include "foundation/HandedOverValues.h"
#include "platform/DateTime.h"

namespace yr {

class CenterToObject;
class RuneBook;
class Store;
struct Smithy;

// What the store keeps of each smithy, under its id and a suffix: its board, slot levels and
// runes, whether it is unlocked or paid for, its highest items, its gold per second and when
// it was left. Also the smithy a new start opens.
class SmithyRecords {
  public:
    SmithyRecords(Store& store, const std::vector<Smithy>& smithies)
        : store_(store), smithies_(smithies), boardHandedOver_(store) {}

    // ---- Unlocking ----
    bool IsUnlocked(int index) const;
    // Unlocked, or paid for and not entered yet.
    bool IsEnterable(int index) const;
    void RecordPaid(int index);
    // The gating smithy's best item this round reaches the smithy's requirement.
    bool IsUnlockable(int index) const;
    // An open smithy keeps its board.
    void Unlock(int index);
    // A smithy never entered: its first entry starts with an empty board.
    bool NeverEntered(const std::string& id) const;
    void MarkEntered(const std::string& id);
    // The smithy a new start opens, when it is still open (a reset closes it).
    int LastShop() const;
    void SetLastShop(int index);

    // ---- The board of a smithy ----
    // Its board text, highest items and gold per second, handed to the store where they differ
    // from those last handed over: an unchanged board is not written again, so a stored board
    // of the wrong kind stays as stored while the board runs empty.
    void HandBoard(const std::string& id, const std::vector<CenterToObject*>& slots,
                   std::int32_t highest, std::int32_t highestThisRound, double goldPerSecond);
    // The same, taken as what the store holds (the smithy was just entered).
    void NoteBoard(const std::string& id, const std::vector<CenterToObject*>& slots,
                   std::int32_t highest, std::int32_t highestThisRound, double goldPerSecond);
    // False when the smithy has no stored board.
    bool LoadBoard(const std::string& id, const std::vector<CenterToObject*>& slots) const;
    // A smithy's stored best items, item indices of any line (a record beyond this smithy's
    // line, from a longer line of earlier content, is read where items are); the fallback when
    // none is stored.
    std::int32_t Highest(const std::string& id, std::int32_t fallback = 0) const;
    std::int32_t HighestThisRound(const std::string& id, std::int32_t fallback) const;
    void SetHighestThisRound(const std::string& id, std::int32_t value);
    // The stored gold per second of the smithy (0 for an unreadable one).
    double GoldPerSecond(const std::string& id) const;
    void SaveSlotLevels(const std::string& id, const std::vector<CenterToObject*>& slots);
    void LoadSlotLevels(const std::string& id, const std::vector<CenterToObject*>& slots) const;
    void SaveRunes(const std::string& id, const std::vector<CenterToObject*>& slots);
    void LoadRunes(const std::string& id, const std::vector<CenterToObject*>& slots) const;
    static std::vector<Rune> GetRunesFromData(const std::string& text);
    // "-1" or the item index per slot, joined by "#".
    static std::string BoardText(const std::vector<CenterToObject*>& slots);

    // ---- Leaving ----
    bool HasLeft(const std::string& id) const;
    // When the smithy was left, on the trusted clock; the fallback when never (or unreadable).
    DateTime LeftAt(const std::string& id, const DateTime& fallback) const;
    void SetLeft(const std::string& id, const DateTime& when);
    // The latest time any smithy was left; nothing when none was (a save from before these
    // keys).
    std::optional<DateTime> LatestLeft() const;

    // ---- Prestige reset ----
    // Every smithy closed, emptied and back to nothing; the runes of all but the first go
    // back to the inventory (and stay on their slots without one).
    void ResetAll(RuneBook* runes);

  private:
    std::int32_t StoredBest(const std::string& key, std::int32_t fallback) const;

    using Values = std::vector<std::pair<std::string, TaggedValue>>;
    static Values BoardValues(const std::string& id, const std::vector<CenterToObject*>& slots,
                              std::int32_t highest, std::int32_t highestThisRound,
                              double goldPerSecond);

    Store& store_;
    const std::vector<Smithy>& smithies_;
    HandedOverValues boardHandedOver_;
};

}  // namespace yr
