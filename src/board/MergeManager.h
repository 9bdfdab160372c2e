#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "board/BoardAway.h"
#include "board/BoardHooks.h"
#include "board/BoardIncome.h"
#include "board/BoardOptions.h"
#include "board/BoardServices.h"
#include "board/BoardView.h"
#include "board/ColourProfile.h"
#include "board/PopoffData.h"
#include "board/PopoffStyle.h"
#include "board/Rune.h"
#include "board/SmithyCatalogue.h"
#include "board/SmithyRecords.h"
#include "board/Spawner.h"
#include "board/SteadyRate.h"
#include "board/TileState.h"
#include "foundation/DateText.h"
#include "foundation/INotify.h"
#include "foundation/ITracked.h"
#include "foundation/StoreHandOver.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Singleton.h"
#include "platform/SlotLocator.h"
#include "platform/Vec2.h"
#include "shell/ItemPairSource.h"

namespace yr {

class CenterToObject;

// The hub of the board: the slots and the smithies' item lines, the merge rule, the options the
// player sets for the board and the once-a-second tick. What it keeps by concern lives in
// classes of its own: the spawn timer (Spawner), the income and its multipliers (BoardIncome),
// the smithies' saved records (SmithyRecords) and the time away (BoardAway). Its files:
// MergeManager.cpp (creation, start, options), MergeManagerSpawning.cpp,
// MergeManagerMerging.cpp, MergeManagerIncome.cpp, MergeManagerTick.cpp,
// MergeManagerCatalogue.cpp, MergeManagerSmithies.cpp, MergeManagerPersistence.cpp,
// MergeManagerAway.cpp and MergeManagerAutoMerge.cpp.
class MergeManager : public Component,
                     public SceneInstance<MergeManager>,
                     public ITracked,
                     public INotify,
                     public SlotLocator,
                     public ItemPairSource,
                     public StoreHandOver {
  public:
    MergeManager(BoardServices services, const SmithyCatalogue& catalogue, float maxSpawnTime,
                 float spawnTime);

    // ---- For the builders ----
    // The scene parts, filled by the features that build them before the scene awakes.
    BoardView& View() { return view_; }
    const BoardView& View() const { return view_; }
    // The parts later subsystems plug in.
    BoardHooks& Hooks() { return hooks_; }
    const BoardHooks& Hooks() const { return hooks_; }

    // ---- Lifecycle ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The board and its records as they stand, before every write of the store.
    void HandOverToStore() override;

    // ---- Catalogue (current smithy's item line) ----
    const std::vector<ItemData>& allItems() const;
    const ItemData& GetItemData(int index) const;  // index within 0 … GetMaxIndex()
    const std::string& GetTextureAt(int index) const;
    const std::string& GetName(int index) const;
    std::int32_t GetMaxIndex() const;
    const std::vector<Smithy>& GetSmithies() const { return catalogue_.smithies; }
    // Throws std::out_of_range for a colour without a table entry.
    ColourProfile GetColourProfile(ItemColour mainColour, SecondaryColour bandingColour) const;
    bool IsItemIndex(int index) const { return index >= 0 && index <= GetMaxIndex(); }

    // ---- Spawning ----
    bool TryAddItem() { return spawner_.TryAddItem(); }
    void FillSlots(int count) { spawner_.FillSlots(count); }
    void FillSelectedSlots(int count) { spawner_.FillSelectedSlots(count); }
    void FillShop() { spawner_.FillShop(); }
    void PauseSpawn(bool paused) { spawner_.Pause(paused); }
    bool SpawnPaused() const { return spawner_.Paused(); }
    // Moves the next-spawn marker to the first empty slot and returns that slot's spawn rate.
    float GetNextSpawnRate() { return spawner_.GetNextSpawnRate(); }
    void RefreshSpawnRate() { spawner_.RefreshSpawnRate(); }
    const Spawner& Spawning() const { return spawner_; }
    void CheckForAppendix();
    bool GetIsAppendix(int slotIndex) const;
    CenterToObject* GetSlot(int index) const;
    int GetEmptySlots() const;
    int GetSecondsToFull(int slots) const { return spawner_.GetSecondsToFull(slots); }
    void SetupSpeed(int level) { spawner_.SetupSpeed(level); }
    void SetupGemChance(int level);
    void SetupDoubleChance(int level) { spawner_.SetupDoubleChance(level); }
    void SetupLevelBoostChance(int level) { spawner_.SetupLevelBoostChance(level); }
    void SetSpeedMultiplier(float value) { spawner_.SetSpeedMultiplier(value); }
    void SetLevelBoost(int boost);
    void ResetLevelBoost();
    void UpdateAllEmptySlots();
    std::int32_t CurrentStartIndex() const { return currentStartIndex_; }
    // The level an empty slot shows and a spawn takes: the forge level and any level boost.
    std::int32_t EmptyForgeIndex() const;
    bool IncreaseForgeLevel();
    void LoadForgeLevel(int level);
    void ResetDisplayObject();
    void SetDisplayIndex(int itemIndex);
    void SelectSlot(int slotIndex);
    void SelectSlot(CenterToObject* slot);
    void DeleteItem(CenterToObject* slot);
    bool CanAffordNextUpgrade() const;
    void SetShowResetButton(bool show);

    // ---- Merging and moving ----
    // Drops `from`'s item on `to`: merge, move or swap. True only when a merge happened.
    bool Merge(CenterToObject* from, CenterToObject* to);
    // After the forge level rose: pairs below it merge, a lone one becomes the forge item.
    void ResolveMerge();
    // Slides `from` onto `to` over a third of a second, then merges (automatic merger).
    Routine MergeItems(CenterToObject* from, CenterToObject* to);
    // One merge for the auto-merge bonus: the highest pair slides its later item onto the
    // earlier one. False when no pair can merge (MergeManagerAutoMerge.cpp).
    bool AutoMerge();
    // New lists, largest (smallest) first; the given list is emptied.
    static std::vector<std::int32_t> SortList(std::vector<std::int32_t>& list);
    static std::vector<std::int32_t> InverseSortList(std::vector<std::int32_t>& list);
    void MergeAddGem(CenterToObject* slot);
    void PlayMergeEffect(Vec2 position);
    void SetMergeBoost(int boost) { mergeBoost_ = boost; }
    float GemMergeChance() const { return gemMergeChance_; }
    std::int32_t HighestReached() const { return highestReached_; }
    std::int32_t HighestThisRound() const { return highestThisRound_; }

    // ---- Income (BoardIncome) ----
    double GetMoneyEarnedAtLevel(int level) const { return income_.GetMoneyEarnedAtLevel(level); }
    double IncomeMultiplier() const { return income_.IncomeMultiplier(); }
    double GlobalIncomeMultiplier() const { return income_.GlobalIncomeMultiplier(); }
    double GetGoldPerSecond() const { return income_.GetGoldPerSecond(); }
    double GetTotalGPS() const { return income_.GetTotalGPS(); }
    double GetEarnings(double seconds) const { return income_.GetEarnings(seconds); }
    void AddHoursOfIncome(int hours) { income_.AddHoursOfIncome(hours); }
    void IncreaseGlobalMult(int by) { income_.IncreaseGlobalMult(by); }
    void IncreaseOfflineTime(int by) { income_.IncreaseOfflineTime(by); }
    void SetIncomeMultiplier(float value) { income_.SetIncomeMultiplier(value); }
    void ActivateX2Boost() { income_.ActivateX2Boost(); }
    void DeactivateX2Boost() { income_.DeactivateX2Boost(); }
    void ConsolidateIncome(double amount) { income_.Consolidate(amount); }
    double GetLastConsolidatedIncome() const { return income_.LastConsolidated(); }
    // What the income line and the smithies screen show: the mean of the last seconds' pay, of
    // every smithy (what the gold counter gains) or of this one.
    double SteadyIncome() const { return paidEverywhere_.Rate(); }
    double SteadyIncomeHere() const { return paidHere_.Rate(); }
    const BoardIncome& Income() const { return income_; }
    // The currencies the board pays into (its slots' payments go there).
    CurrencyController& Currency() const { return services_.currency; }
    // A slot paid: its pop-off and the second's total, in the style the player chose.
    void OnSlotPaid(CenterToObject* slot, double amount, double income);
    void AddPopoff(CenterToObject* slot, double amount);
    // The synced pop-offs waiting for the next tick.
    size_t PendingPopoffs() const { return popoffs_.size(); }
    PopoffStyle GetIncomeStyle() const { return popoffStyle_; }
    void SetIncomeStyle(PopoffStyle style);
    void SetIncomeStyle(int style) { SetIncomeStyle(PopoffStyleFromInt(style)); }
    void CycleIncomeStyle();

    // ---- Options (each called by its switch with the switch's new value) ----
    void SetUseScientific(bool value);
    void SetShowModifiedPopoff(bool value);
    void SetShowBackground(bool value);  // the switch means "hide background"
    void SetShowRunes(bool value);
    void SetSync(bool value);
    void SetPowerSaver(bool value);
    const BoardOptions& Options() const { return options_; }

    // ---- Smithies and saved boards (MergeManagerSmithies.cpp, MergeManagerPersistence.cpp) ----
    // Makes smithy `index` the current one (its catalogue, income offset, records, board).
    void SelectShop(int index, bool resetting);
    void Transition(int to);  // SelectShop behind the overlay's fade
    const std::string& SelectedShop() const { return selectedShop_; }
    std::int32_t CurrentShop() const { return currentShop_; }
    bool GetShopUnlocked(int index) const { return records_.IsUnlocked(index); }
    // Unlocked, or paid for and not entered yet.
    bool GetShopEnterable(int index) const { return records_.IsEnterable(index); }
    int LastShop() const;
    void RecordPaidUnlock(int index) { records_.RecordPaid(index); }
    bool GetShopUnlockable(int index) const { return records_.IsUnlockable(index); }
    double GetCostToUnlock(int index) const;
    void UnlockShop(int index) { records_.Unlock(index); }
    void ResetShop();
    // Hands over the board and its records and writes the store.
    void SaveLevel();
    bool LoadLevel();
    // The board string: "-1" or the item index per slot, joined by "#".
    std::string GetSaveData() const;
    void EmptyAllSlots();
    std::int32_t GetHighestExisting() const;
    void SaveSlotLevels();
    void LoadSlotLevels();
    void SaveRunes();
    void LoadRunes();
    void SetupRunes();
    static std::vector<Rune> GetRunesFromData(const std::string& text) {
        return SmithyRecords::GetRunesFromData(text);
    }
    // Spawns missed while this board was not on screen, at a sixteenth of the rate.
    void HandleReturnToShop(const DateTime& timeLeft);
    const SmithyRecords& Records() const { return records_; }
    // The date-time text every stored time uses, under the board's names (foundation/DateText.h).
    static std::string SaveDateTime(const DateTime& dateTime) { return yr::SaveDateTime(dateTime); }
    static DateTime GetDateTime(const std::string& text, const DateTime& fallback) {
        return yr::GetDateTime(text, fallback);
    }

    // ---- Going to the background and back (MergeManagerAway.cpp) ----
    void OnApplicationPause(bool paused) override;
    // What a pause stores: the board and the moments the game and the smithy were left,
    // written at once. An exported save is such a moment too.
    void SaveMoment();
    // One frame after start or a return: offers the gold earned while away.
    Routine ReturnToGame();
    // A rewarded advert is about to show: the pause it causes is no time away.
    void NoteAdvertShown() { away_.NoteAdvertShown(); }
    const BoardAway& Away() const { return away_; }

    // ---- Seams to other subsystems ----
    void CompileNotifications(std::vector<Notification>& list) override;
    void OnTrackedEvent(AnalyticsEvent event, AnalyticsParameters& parameters) override;
    int SlotCount() const override { return static_cast<int>(view_.slots.size()); }
    Node* SlotNode(int index) const override;
    bool FirstEqualPair(Vec2& from, Vec2& to) const override;

    // The once-a-second routine: pop-offs, income label, prestige button, other smithies.
    Routine UpdateEverySecond();

    static constexpr const char* kFirstShopId = "weaponSmith";

  private:
    void BuildColourDictionaries();
    void SetupPopoffs();
    void StartAppEvents();
    void SetupSlots();
    void LoadMods();
    void RedrawCounters();
    void StepGemPicture(float deltaTime);
    void ShowDisplayItem(int itemIndex);
    void NoteHighestItem(CenterToObject* to);
    void CountMerge();
    void FinishMoveOrSwap();
    void ShowIncomeOfTheSecond();
    // Notes the board and records the current smithy runs on as those the store holds.
    void NoteBoard();

    BoardServices services_;
    SmithyCatalogue catalogue_;
    std::map<ItemColour, ItemColourWrapper> colourDictionary_;
    std::map<SecondaryColour, SecondaryColourWrapper> secondaryDictionary_;
    BoardView view_;
    BoardHooks hooks_;
    BoardOptions options_;
    Spawner spawner_;
    BoardIncome income_;
    SmithyRecords records_;
    BoardAway away_;

    std::int32_t currentStartIndex_ = 0;   // the forge level
    std::int32_t artificialIncrease_ = 0;  // level boost while it runs
    std::int32_t mergeBoost_ = 0;
    float gemMergeChance_ = 0.0f;
    float gemTimer_ = 0.0f;
    std::int32_t highestReached_ = 0;
    std::int32_t highestThisRound_ = 0;
    std::string selectedShop_ = kFirstShopId;
    std::int32_t currentShop_ = 0;
    bool gameStarted_ = false;
    bool mergeCancelled_ = false;
    std::vector<std::int32_t> appendixSlots_;
    PopoffStyle popoffStyle_ = PopoffStyle::Individual;
    std::vector<PopoffData> popoffs_;
    SteadyRate paidHere_;
    SteadyRate paidEverywhere_;
};

}  // namespace yr
