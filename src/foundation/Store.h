#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/StoreClaims.h"
#include "foundation/StoreHandOver.h"
#include "platform/Bytes.h"

namespace yr {

class SaveManager;

// The save store as the game's components are handed it: the typed reads and writes that
// SaveManager's static operations offer, on the one store it was made for. A key read as
// another kind than it was written with gives the default and an error line; a write of a
// key no subsystem claims is an error line too (the value is still kept).
class Store {
  public:
    explicit Store(SaveManager& manager) : manager_(manager) {}
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    void SetInt(const std::string& key, std::int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetDouble(const std::string& key, double value);
    void SetString(const std::string& key, const std::string& value);

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    // The key's value, else the alias's (a key of an older version), else the default.
    std::int32_t GetInt(const std::string& key, const std::string& alias,
                        std::int32_t defaultValue);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    double GetDouble(const std::string& key, double defaultValue = 0.0);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // A stored rate or amount: finite and not negative, else 0 with an error line.
    double GetAmount(const std::string& key);
    // A stored whole number kept within the range it makes sense in (a level, a count, a
    // multiplier), both ends included: a value beyond it gives the nearer end, with an error
    // line naming the key, so that no sum on a value a save can hold overflows.
    struct IntRange {
        std::int32_t min = 0;
        std::int32_t max = 0;
    };
    std::int32_t GetIntWithin(const std::string& key, std::int32_t defaultValue, IntRange range);
    std::int32_t GetIntWithin(const std::string& key, const std::string& alias,
                              std::int32_t defaultValue, IntRange range);
    bool HasKey(const std::string& key);
    // Writes the pending changes now; false (logged, kept for the next try) when it cannot.
    bool Save();
    // ---- The whole file (as SaveManager's static operations of the same names) ----
    void HoldWrites();
    void ReleaseWrites();
    bool EraseAndRestart();
    std::optional<Bytes> CurrentFileBytes();
    bool ReplaceAndRestart(const Bytes& bytes, std::string& kept);

    // Whether anything is waiting to be written.
    bool HasPendingChanges() const;

    // A component holding changes back joins in Awake and leaves in OnDestroy: the store asks
    // it for them before every write.
    void JoinHandOver(StoreHandOver* holder, StoreHandOver::Turn turn);
    void LeaveHandOver(StoreHandOver* holder);

    // The keys the subsystems claim; until set (a store outside the game), every key is
    // taken without a word.
    void SetClaims(StoreClaims claims) { claims_ = std::move(claims); }

  private:
    void CheckClaimed(const std::string& key);

    SaveManager& manager_;
    std::optional<StoreClaims> claims_;
};

}  // namespace yr
