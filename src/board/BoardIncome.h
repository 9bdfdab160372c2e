#pragma once
#include <cstdint>
#include <vector>

namespace yr {

class CenterToObject;
class CurrencyController;
class Label;
class Store;
struct BoardView;
struct Smithy;

// The board's income: what an item of a level earns, the multipliers (a boost's, the double
// bonus', the bought permanent one and the hearts'), the gold per second of this board and of
// the smithies not on screen, the gold of a time away and of bought hours, and the income the
// slots paid in the current second.
class BoardIncome {
  public:
    // What the bought permanent upgrades may reach: far beyond any play, and small enough that
    // income and the cap in seconds (hours × 3600) stay exact.
    static constexpr std::int32_t kMinGlobalMult = 1;
    static constexpr std::int32_t kMaxGlobalMult = 1'000'000;
    static constexpr std::int32_t kMinOfflineHours = 4;
    static constexpr std::int32_t kMaxOfflineHours = 100'000;

    BoardIncome(Store& store, CurrencyController& currency, const BoardView& view)
        : store_(store), currency_(currency), view_(view) {}

    // The smithy on screen adds its offset to an item's level on the income curve.
    void SetIncomeStart(std::int32_t start) { incomeStart_ = start; }
    double GetMoneyEarnedAtLevel(int level) const;
    // Every multiplier of a payment: the boost's, the permanent one with the hearts', the bonus'.
    double IncomeMultiplier() const;
    // The bought multiplier times the hearts'.
    double GlobalIncomeMultiplier() const;
    // What the board's items earn a second, before and after their runes.
    double GetGoldPerSecond() const;
    double GetTotalGPS() const;
    // The gold of `seconds` away (up to the offline limit), a tenth of the rate.
    double GetEarnings(double seconds) const;
    void AddHoursOfIncome(int hours);
    void IncreaseGlobalMult(int by);
    void IncreaseOfflineTime(int by);
    void SetIncomeMultiplier(float value);
    void ActivateX2Boost() { bonusMultiplier_ = 2.0f; }
    void DeactivateX2Boost() { bonusMultiplier_ = 1.0f; }

    // Reads the bought multiplier and offline limit and shows them.
    void LoadMods();
    // The stored gold per second of every smithy but the one on screen.
    void LoadOtherShops(const std::vector<Smithy>& smithies, int current);
    void ForgetOtherShops() { goldFromOtherShops_ = 0.0; }
    // The other smithies' gold of one second, with the multipliers that apply to it.
    double OtherShopsPerSecond() const;

    // The slots' payments of the current second (as their pop-offs show them).
    void Consolidate(double amount) { consolidatedIncome_ += amount; }
    double Consolidated() const { return consolidatedIncome_; }
    // The second is over: its total becomes the last second's, and a new one begins.
    void EndSecond();
    double LastConsolidated() const { return lastConsolidatedIncome_; }

    std::int32_t GlobalMultiplier() const { return globalIncomeMultiplier_; }
    std::int32_t OfflineHours() const { return offlineMaxTime_; }
    float BoostMultiplier() const { return incomeMultiplier_; }
    float BonusMultiplier() const { return bonusMultiplier_; }
    double OtherShopsGold() const { return goldFromOtherShops_; }

  private:
    void ShowGlobalMultiplier(const char* separator) const;
    void ShowOfflineTime() const;

    Store& store_;
    CurrencyController& currency_;
    const BoardView& view_;
    std::int32_t incomeStart_ = 0;
    float incomeMultiplier_ = 1.0f;  // income boost
    float bonusMultiplier_ = 1.0f;   // 2 while the double-income bonus runs
    std::int32_t globalIncomeMultiplier_ = 1;
    std::int32_t offlineMaxTime_ = 4;  // hours
    double goldFromOtherShops_ = 0.0;
    double consolidatedIncome_ = 0.0;
    double lastConsolidatedIncome_ = 0.0;
};

}  // namespace yr
