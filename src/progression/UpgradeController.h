#pragma once
#include <cstdint>
#include <string>

#include "board/SmithyUpgrades.h"
#include "platform/Component.h"
#include "platform/Singleton.h"
#include "progression/UpgradeBatch.h"
#include "progression/UpgradeSlot.h"

namespace yr {

class Button;
class CurrencyController;
class Image;
class MergeManager;
class Node;
class StatTracker;
class Store;
class UIScreen;

// The five gold upgrades of the smithy on screen (forge level, spawn speed, gem chance, double
// spawn, level boost): their levels, prices, purchase, storage per smithy and the upgrade
// screen's rows. Lives on the board manager's object, which calls Setup on every selection.
class UpgradeController : public Component,
                          public SceneInstance<UpgradeController>,
                          public SmithyUpgrades {
  public:
    UpgradeController(MergeManager& board, CurrencyController& currency, StatTracker& stats,
                      Store& store)
        : board_(board), currency_(currency), stats_(stats), store_(store) {}

    enum class Kind { Forge = 0, Speed = 1, Gem = 2, Double = 3, LevelBoost = 4 };
    static constexpr int kSpeedMaxLevel = 49;
    static constexpr int kChanceMaxLevel = 99;

    void Awake() override;
    void Start() override;

    // Takes the selected smithy's price figures and loads its levels onto the board.
    void Setup(std::int32_t costStart, float expMult) override;
    void LoadUpgrades();
    void SaveUpgrades();
    void SetupScreen();

    void BuyForge() { Buy(Kind::Forge); }
    void BuySpeed() { Buy(Kind::Speed); }
    void BuyGemChance() { Buy(Kind::Gem); }
    void BuyDouble() { Buy(Kind::Double); }
    void BuyLevelBoost() { Buy(Kind::LevelBoost); }
    void Buy(Kind kind);

    // The selector's choice of how many levels a press buys: 1, 10, or kBuyMax for as many as
    // the gold pays for.
    static constexpr int kBuyMax = 0;
    // `count` levels from the current one (kBuyMax: as many as `gold` pays for, or the next one
    // when it pays for none), each at its own price, never past the highest level. Affordable
    // when the gold pays for each level in turn, as that many single purchases would.
    UpgradeBatch PlanBatch(Kind kind, int count, double gold) const;
    // Buys a batch in one purchase: one sound, one save. Nothing when it is not affordable.
    void BuyBatch(Kind kind, int count);
    // The bound forms: an upgrade by its number (0 forge .. 4 level boost) and a count.
    void BuyBatchOf(int kind, int count);
    void SelectBatch(int count);
    int BatchSize() const { return batchSize_; }

    // Prices at a level, for the current smithy's figures.
    double GetForgeCost(int level) const;
    double GetSpeedCost(int level) const;
    double GetGemCost(int level) const;
    double GetDoubleCost(int level) const;
    double GetLevelBoostCost(int level) const;
    double GetCost(Kind kind, int level) const;
    double GetCheapestUpgrade() const override;
    // p: expMultiplier ^ level when expMultiplier > 1, else 1.
    double GetPowMult(int level) const;

    // Every level of every smithy back to 0 (prestige reset).
    void ResetUpgrades();

    void SelectStandard();
    void SelectEpic();

    // The level an upgrade has now (the forge level is the board's start index).
    int CurrentLevel(Kind kind) const;
    int MaxLevel(Kind kind) const;

    UpgradeSlot forgeUpgradeSlot;
    UpgradeSlot speedUpgradeSlot;
    UpgradeSlot gemUpgradeSlot;
    UpgradeSlot doubleUpgradeSlot;
    UpgradeSlot boostUpgradeSlot;
    Image* spawnLevelDisp = nullptr;
    Node* standardPanel = nullptr;
    Node* epicPanel = nullptr;
    Button* standardButton = nullptr;
    Button* epicButton = nullptr;
    Node* gemsDisplay = nullptr;
    UIScreen* upgradeScreen = nullptr;
    // The selector's buttons for x1, x10 and Max; the chosen one is lit.
    Button* batchButtons[3] = {nullptr, nullptr, nullptr};

    std::int32_t currentSpeedLevel = 0;
    std::int32_t currentGemLevel = 0;
    std::int32_t currentDoubleLevel = 0;
    std::int32_t currentLevelBoost = 0;
    std::int32_t costStartIndex = 0;
    float expMultiplier = 1.0f;

    static std::string UpgradeKey(const std::string& shopId, int number);

  private:
    MergeManager& board_;
    CurrencyController& currency_;
    StatTracker& stats_;
    Store& store_;
    void MarkTab(bool standard);
    void ApplyLevel(Kind kind);
    UpgradeSlot& SlotOf(Kind kind);
    Routine RefreshScreen();
    // Raises one level and pays its price, as a single purchase does; false when it cannot.
    bool RaiseOneLevel(Kind kind);
    void MarkBatchButtons();
    // Lights the chosen one of a pair of tabs or of the selector's buttons.
    static void MarkChoice(Button* button, bool chosen);

    int batchSize_ = 1;
};

}  // namespace yr
