#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/ColourProfile.h"
#include "board/ItemMeshes.h"
#include "board/PopoffData.h"
#include "board/PopoffStyle.h"
#include "board/Smithy.h"
#include "board/TileState.h"
#include "foundation/HandedOverValues.h"
#include "foundation/StoreHandOver.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Singleton.h"
#include "platform/SlotLocator.h"
#include "platform/Vec2.h"
#include "progression/Rune.h"
#include "telemetry/INotify.h"
#include "telemetry/ITracked.h"

namespace yr {

class CenterToObject;
class MergeSlides;
class DeleteItemScreen;
class Image;
class Label;
class NewItemDisplay;
class Node;
class ParticleEmitter;
class Popoff;
class ProgressBar;
class Pulsar;
class SlotMenu;
class Toggle;
class UIScreen;
class UpgradeController;

// The hub of the game: owns the board (its slots and the smithies' item lines), drops new items
// onto empty slots on the spawn timer, applies the merge rule, supplies the income curve and
// the multipliers, keeps the player's display options and runs the once-a-second tick.
// Split by concern: MergeManager.cpp (creation, start, options), MergeManagerSpawning.cpp,
// MergeManagerMerging.cpp, MergeManagerIncome.cpp, MergeManagerTick.cpp (per frame and per
// second), MergeManagerCatalogue.cpp, MergeManagerSmithies.cpp and MergeManagerPersistence.cpp
// (selecting a smithy, saved boards), MergeManagerAway.cpp (pause, resume, time away).
class MergeManager : public Component,
                     public SceneInstance<MergeManager>,
                     public ITracked,
                     public INotify,
                     public SlotLocator,
                     public StoreHandOver {
  public:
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
    const std::vector<Smithy>& GetSmithies() const { return allSmithies; }
    // Throws std::out_of_range for a colour without a table entry.
    ColourProfile GetColourProfile(ItemColour mainColour, SecondaryColour bandingColour) const;
    bool IsItemIndex(int index) const { return index >= 0 && index <= GetMaxIndex(); }

    // ---- Spawning ----
    bool TryAddItem();
    void FillSlots(int count);
    void FillSelectedSlots(int count);
    void FillShop();
    void PauseSpawn(bool paused) { spawnPaused = paused; }
    float GetNextSpawnRate();
    void RefreshSpawnRate() { spawnRate = GetNextSpawnRate(); }
    void CheckForAppendix();
    bool GetIsAppendix(int slotIndex) const;
    CenterToObject* GetSlot(int index) const;
    int GetEmptySlots() const;
    int GetSecondsToFull(int slots) const;
    void SetupSpeed(int level);
    void SetupGemChance(int level);
    void SetupDoubleChance(int level);
    void SetupLevelBoostChance(int level);
    void SetSpeedMultiplier(float value);
    void SetLevelBoost(int boost);
    void ResetLevelBoost();
    void UpdateAllEmptySlots();
    std::int32_t CurrentStartIndex() const { return currentStartIndex; }
    std::int32_t EmptyForgeIndex() const;
    bool IncreaseForgeLevel();
    void LoadForgeLevel(int level);
    void ResetDisplayObject();
    void SetDisplayIndex(int itemIndex);
    void SelectSlot(int slotIndex);
    void SelectSlot(CenterToObject* slot);
    void DeleteItem(CenterToObject* slot);
    bool CanAffordNextUpgrade();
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
    void SetMergeBoost(int boost) { mergeBoost = boost; }
    std::int32_t HighestReached() const { return highestReached; }
    std::int32_t HighestThisRound() const { return highestThisRound; }

    // ---- Income ----
    double GetMoneyEarnedAtLevel(int level) const;
    double IncomeMultiplier() const;
    double GlobalIncomeMultiplier() const;
    double GetGoldPerSecond() const;
    double GetTotalGPS() const;
    double GetEarnings(double seconds) const;
    void AddHoursOfIncome(int hours);
    void IncreaseGlobalMult(int by);
    void IncreaseOfflineTime(int by);
    void SetIncomeMultiplier(float value);
    void ActivateX2Boost() { bonusMultiplier = 2.0f; }
    void DeactivateX2Boost() { bonusMultiplier = 1.0f; }
    void ConsolidateIncome(double amount) { consolidatedIncome += amount; }
    double GetLastConsolidatedIncome() const { return lastConsolidatedIncome; }
    void AddPopoff(CenterToObject* slot, double amount);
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

    // ---- Smithies and saved boards (MergeManagerSmithies.cpp, MergeManagerPersistence.cpp) ----
    // Makes smithy `index` the current one (its catalogue, income offset, records, board).
    void SelectShop(int index, bool resetting);
    void Transition(int to);  // SelectShop behind the overlay's fade
    const std::string& SelectedShop() const { return selectedShop; }
    std::int32_t CurrentShop() const { return currentShop; }
    bool GetShopUnlocked(int index) const;
    // Unlocked, or paid for and not entered yet.
    bool GetShopEnterable(int index) const;
    int LastShop() const;
    void RecordPaidUnlock(int index);
    bool GetShopUnlockable(int index) const;
    // A smithy's stored best item ("Max", "HighestThisRound"): an item index.
    static std::int32_t StoredBest(const Smithy& smithy, const std::string& suffix,
                                   std::int32_t defaultValue);
    double GetCostToUnlock(int index) const;
    void UnlockShop(int index);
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
    static std::vector<Rune> GetRunesFromData(const std::string& text);
    // Spawns missed while this board was not on screen, at a sixteenth of the rate.
    void HandleReturnToShop(const DateTime& timeLeft);
    // "year:month:day:hour:minute:second"; an unreadable text gives the fallback.
    static std::string SaveDateTime(const DateTime& dateTime);
    static DateTime GetDateTime(const std::string& text, const DateTime& fallback);

    // ---- Going to the background and back (MergeManagerAway.cpp) ----
    void OnApplicationPause(bool paused) override;
    // What a pause stores: the board and the moments the game and the smithy were left,
    // written at once. An exported save is such a moment too.
    void SaveMoment();
    // One frame after start or a return: offers the gold earned while away.
    Routine ReturnToGame();
    static constexpr const char* kTimeLeftKey = "timeLeft";
    // What the bought permanent upgrades may reach: far beyond any play, and small enough that
    // income and the cap in seconds (hours × 3600) stay exact.
    static constexpr std::int32_t kMinGlobalMult = 1;
    static constexpr std::int32_t kMaxGlobalMult = 1'000'000;
    static constexpr std::int32_t kMinOfflineHours = 4;
    static constexpr std::int32_t kMaxOfflineHours = 100'000;
    static constexpr double kMinSecondsAway = 120.0;

    // ---- Seams to other subsystems ----
    void CompileNotifications(std::vector<Notification>& list) override;
    void OnTrackedEvent(AnalyticsEvent event, AnalyticsParameters& parameters) override;
    int SlotCount() const override { return static_cast<int>(allSlots.size()); }
    Node* SlotNode(int index) const override;

    // The once-a-second routine: pop-offs, income label, prestige button, other smithies.
    Routine UpdateEverySecond();

    // ---- Scene parts (set by the builder; any may be null) ----
    std::vector<CenterToObject*> allSlots;
    std::vector<Smithy> allSmithies;
    std::vector<ItemColourWrapper> colourWrappers;
    std::vector<SecondaryColourWrapper> secondaryWrappers;
    std::vector<ItemMeshes> itemMeshes;
    std::map<ItemColour, ItemColourWrapper> colourDictionary;
    std::map<SecondaryColour, SecondaryColourWrapper> secondaryDictionary;
    Label* globalMod = nullptr;
    Label* offlineTime = nullptr;
    ProgressBar* countdownSlider = nullptr;
    ParticleEmitter* mergeEffect = nullptr;
    ParticleEmitter* gemEffect = nullptr;
    // Makes the pop-off label of one slot under `popoffParent` (the template).
    std::function<Popoff*(Node* parent, int slotIndex)> popoffTemplate;
    Node* popoffParent = nullptr;
    CenterToObject* displayObj = nullptr;
    DeleteItemScreen* deleteScreen = nullptr;
    NewItemDisplay* newItemScreen = nullptr;
    UIScreen* timeSinceAwayScreen = nullptr;
    SlotMenu* slotMenu = nullptr;
    Image* gemSprite = nullptr;
    Toggle* scientificToggle = nullptr;
    Toggle* popoffToggle = nullptr;
    Toggle* backgroundToggle = nullptr;
    Toggle* runeToggle = nullptr;
    Toggle* syncToggle = nullptr;
    Toggle* powerSaverToggle = nullptr;
    Node* backgroundObject = nullptr;
    Pulsar* incomeDisplay = nullptr;
    Label* incomeStyleText = nullptr;
    Node* resetButton = nullptr;
    Image* backgroundImage = nullptr;
    Image* overlay = nullptr;

    // ---- State ----
    std::int32_t currentStartIndex = 0;   // the forge level
    std::int32_t artificialIncrease = 0;  // level boost while it runs
    float incomeMultiplier = 1.0f;        // income boost
    float speedMult = 1.0f;               // spawn speed boost
    float bonusMultiplier = 1.0f;         // 2 while the double-income bonus runs
    std::int32_t globalIncomeMultiplier = 1;
    std::int32_t offlineMaxTime = 4;  // hours
    MergeSlides* slides = nullptr;    // shows the clean-up merges as slides
    double lastSecondsAway = 0.0;     // measured at the last return, for the away screen
    std::int32_t lastActiveSlot = -1;
    float maxSpawnTime = 5.0f;
    float spawnTime = 5.0f;
    float currentTime = 0.0f;
    float gemTimer = 0.0f;
    float gemMergeChance = 0.0f;
    float doubleSpawnChance = 0.0f;
    float spawnHigherChance = 0.0f;
    double goldFromOtherShops = 0.0;
    std::int32_t highestReached = 0;
    std::int32_t incomeStart = 0;
    std::int32_t highestThisRound = 0;
    PopoffStyle popoffStyle = PopoffStyle::Individual;
    std::vector<PopoffData> popoffs;
    bool gameStarted = false;
    std::string selectedShop = "weaponSmith";
    std::int32_t currentShop = 0;
    bool mergeCancelled = false;
    std::vector<std::int32_t> appendixSlots;
    double consolidatedIncome = 0.0;
    double lastConsolidatedIncome = 0.0;
    UpgradeController* upgradeController = nullptr;  // found on first use
    float spawnRate = 1.0f;
    std::int32_t mergeBoost = 0;
    bool spawnPaused = false;

    // ---- Class-wide options ----
    static inline bool useScientific = false;
    static inline bool showModifiedPopoff = true;
    static inline bool showBackground = true;
    static inline bool showRunes = true;
    static inline bool syncIncome = false;
    static inline bool powerSaver = false;
    static inline bool isWaitingForAd = false;

    static constexpr const char* kFirstShopId = "weaponSmith";

  private:
    void BuildColourDictionaries();
    void SetupPopoffs();
    void StartAppEvents();
    void SetupSlots();
    void LoadMods();
    void ShowGlobalMultiplier(const std::string& separator);
    void ShowOfflineTime();
    void StepSpawnCountdown(float deltaTime);
    void StepGemPicture(float deltaTime);
    void ShowDisplayItem(int itemIndex);
    void NoteHighestItem(CenterToObject* to);
    void CountMerge();
    void FinishMoveOrSwap();
    UpgradeController* Upgrades();
    static void ResetClassOptions();
    // Notes the board and records the current smithy runs on as those the store holds.
    void NoteBoard();

    // The board and records last handed over: an unchanged board is not written again, so a
    // stored board of the wrong kind stays as stored while the board runs empty.
    HandedOverValues boardHandedOver_;
};

}  // namespace yr
