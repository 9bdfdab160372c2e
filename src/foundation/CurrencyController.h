#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/Currency.h"
#include "foundation/CurrencyMath.h"
#include "foundation/ITracked.h"
#include "foundation/NumberFormat.h"
#include "foundation/StoreHandOver.h"
#include "platform/Component.h"
#include "platform/Singleton.h"
#include "platform/lang/Translator.h"

namespace yr {

class Label;
class StatTracker;
class Store;

// Holds the player's gold, gems and soul gems, the gold totals the prestige reward comes from
// and the income multiplier of the soul gems. Every amount is added or taken here, the two
// on-screen counters are kept current, and every displayed amount is formatted here.
//
// The record "CurrencyData" is written at pause and at a prestige reset, and besides is handed
// to the store in the first frame after any amount changed and before any write of the store,
// so that every save holds the amounts of the moment it was written.
class CurrencyController : public Component,
                           public SceneInstance<CurrencyController>,
                           public ITracked,
                           public StoreHandOver {
  public:
    // The letter suffixes of the letters style; index i stands for 1000^i.
    static constexpr const std::array<std::string_view, NumberFormat::kSuffixCount>& suffix =
        NumberFormat::kSuffixes;

    CurrencyController(Store& store, StatTracker& stats) : store_(store), stats_(stats) {}

    // Where FormatToString learns whether the player chose the scientific style. The board
    // manager keeps that option; until it is wired, amounts show in the letters style.
    std::function<bool()> scientificOption;
    // A first start (no record stored): the tutorial begins.
    std::function<void()> onNewGame;
    // Nobody watches the run (a headless fast-forward, the balance tools): the gold counter, the
    // "gold" statistic and the record handed to the store follow the slots' payments once a
    // game second instead of at each payment, and pop-offs write no text. Pause and every save
    // of the record bring them up to date first.
    static inline bool unwatched = false;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    void HandOverToStore() override;

    // Adds a signed amount; a negative amount spends. Soul gems do not change here.
    void AddCurrency(Currency currency, double amount);
    void AddGoldWithEffect(double amount);
    void AddGemsEffect(double amount);
    void AddGemsWithEffect(int gems) { AddGemsEffect(gems); }
    void AddGold(int amount) { AddCurrency(Currency::Gold, amount); }
    void AddGems(int amount) { AddCurrency(Currency::Gems, amount); }

    // Soul gems a prestige reset would give now, or for a given run total.
    double GetSoulGemsToAdd() const { return GetSoulGemsToAdd(totalGold); }
    double GetSoulGemsToAdd(double fromGold) const;
    bool ShowResetButton() const;
    // Banks the prestige reward and restarts the run's gold at 50, then saves.
    void ResetCurrency();

    // Stores "CurrencyData" and writes the store at once.
    void SaveCurrentCurrency();
    // Reads "CurrencyData" (or the new-game record, starting the tutorial) and applies it.
    void LoadCurrentCurrency();
    std::string GetSaveData() const;
    void LoadFromData(const std::string& text);

    // The standard display of an amount: scientific if the player chose it, else letters.
    // Every display writes its separators as the player's language does (1,5k in German).
    std::string FormatToString(double value) const;
    // The letters style whatever the option: 1.23k, 4.5m, 12AA.
    static std::string CurrencyToString(double value) {
        return Translator::Numeral(NumberFormat::Letters(value));
    }
    static std::string GetScientificFormat(double value) {
        return Translator::Numeral(NumberFormat::Scientific(value));
    }
    // The long scientific style of the analytics reports: 1.23E+6, whatever the language.
    static std::string GetScientificFormatAlt(double value) {
        return NumberFormat::LongScientific(value);
    }

    void OnTrackedEvent(AnalyticsEvent event, AnalyticsParameters& parameters) override;

    double currentGold = 0;
    double currentGems = 0;
    double totalGoldEver = 0;
    double totalGold = 0;
    double soulGems = 0;
    double soulMultiplier = 1.0;
    std::int32_t timesReset = 0;

    Label* goldText = nullptr;
    Label* gemsText = nullptr;
    // Effects played when gold or gems arrive through the operations "with effect".
    std::function<void()> onAddGoldSpecial;
    std::function<void()> onAddGemsSpecial;

  private:
    CurrencyRecord Record() const;
    void Apply(const CurrencyRecord& record);
    void ShowGold();
    void ShowGems();
    // Gives the store the current record if it differs from the last one given.
    void HandOverRecord();
    // Brings up to date what unwatched payments left behind.
    void CatchUp();

    Store& store_;
    StatTracker& stats_;
    bool goldBehind_ = false;
    double caughtUpAt_ = 0.0;

    bool changedSinceHandOver_ = false;
    std::string handedOver_;
};

}  // namespace yr
