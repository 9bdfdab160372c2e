// Board manager: creation, start, the stored options and the option switches.
#include "board/MergeManager.h"

#include <algorithm>

#include "board/BoardKeys.h"
#include "board/CenterToObject.h"
#include "board/Popoff.h"
#include "foundation/CurrencyController.h"
#include "foundation/PersistentSession.h"
#include "foundation/SaveManager.h"
#include "platform/AppEvents.h"
#include "platform/DeviceInfo.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Saturating.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/Toggle.h"
#include "platform/lang/Translator.h"
#include "progression/UpgradeController.h"
#include "shell/AudioManager.h"

namespace yr {
namespace {

constexpr int kFrameRate = 60;
constexpr int kPowerSaverFrameRate = 30;

void ShowToggle(Toggle* toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

void RedrawCounters() {
    if (auto* currency = CurrencyController::Instance()) {
        currency->AddCurrency(Currency::Gold, 0);
        currency->AddCurrency(Currency::Gems, 0);
    }
}

}  // namespace

void MergeManager::ResetClassOptions() {
    // Every run starts from the defaults; LoadMods then reads the stored choices.
    useScientific = false;
    showModifiedPopoff = true;
    showBackground = true;
    showRunes = true;
    syncIncome = false;
    powerSaver = false;
    isWaitingForAd = false;
}

void MergeManager::Awake() {
    RegisterInstance(this);
    SaveManager::JoinHandOver(this, StoreHandOver::Turn::Next);
    ResetClassOptions();
    CurrencyController::scientificOption = [] { return MergeManager::useScientific; };
    BuildColourDictionaries();
    SetupPopoffs();
    SetupSlots();
    Time::SetTargetFrameRate(kFrameRate);
    try {
        LoadMods();
    } catch (const std::exception&) {
        Log::Info("Failed to load settings");
    }
    SelectShop(LastShop(), false);
}

// The smithy the player was last in, when it is still open (a reset closes it).
int MergeManager::LastShop() const {
    const int last = SaveManager::GetInt(board_keys::kLastShop, 0);
    return last > 0 && last < static_cast<int>(allSmithies.size()) && GetShopUnlocked(last) ? last
                                                                                            : 0;
}

void MergeManager::Start() {
    Services::DeviceFacts().KeepScreenAwake(true);
    PersistentSession::Instance();
    StartAppEvents();
    LoadSlotLevels();
    LoadRunes();
    SetupRunes();
    if (!spawnPaused) StartRoutine(ReturnToGame());
    StartRoutine(UpdateEverySecond());
    gameStarted = true;
}

void MergeManager::OnDestroy() {
    SaveManager::LeaveHandOver(this);
}

void MergeManager::StartAppEvents() {
    AppEvents& events = Services::Events();
    if (events.IsInitialized())
        events.ActivateApp();
    else
        events.Initialize([] { Services::Events().ActivateApp(); });
}

void MergeManager::SetupPopoffs() {
    if (!popoffTemplate || !popoffParent) return;
    for (size_t i = 0; i < allSlots.size(); ++i) {
        if (allSlots[i]) allSlots[i]->SetPopoff(popoffTemplate(popoffParent, static_cast<int>(i)));
    }
}

void MergeManager::SetupSlots() {
    for (size_t i = 0; i < allSlots.size(); ++i) {
        if (allSlots[i]) allSlots[i]->SetupSlot(static_cast<int>(i));
    }
}

void MergeManager::ShowGlobalMultiplier(const std::string& separator) {
    if (globalMod)
        globalMod->SetText(Tr("Current Income Multiplier:{0}x{1}", separator,
                              std::to_string(globalIncomeMultiplier)));
}

void MergeManager::ShowOfflineTime() {
    if (offlineTime) offlineTime->SetText(Tr("Max Offline Earnings:  {0} hours", offlineMaxTime));
}

void MergeManager::LoadMods() {
    // Under the floor is raised quietly, as always; over the top is a save's tampering.
    globalIncomeMultiplier =
        std::max(SaveManager::GetIntWithin("globalMult", 1, {saturating::kMin, kMaxGlobalMult}),
                 kMinGlobalMult);
    ShowGlobalMultiplier("  ");
    offlineMaxTime =
        std::max(SaveManager::GetIntWithin("offlineMax", 4, {saturating::kMin, kMaxOfflineHours}),
                 kMinOfflineHours);
    ShowOfflineTime();
    useScientific = SaveManager::GetInt("useScientific", 0) > 0;
    ShowToggle(scientificToggle, useScientific);
    RedrawCounters();
    showModifiedPopoff = SaveManager::GetInt("modPopoff", 1) > 0;
    ShowToggle(popoffToggle, showModifiedPopoff);
    showBackground = SaveManager::GetInt("showBack", 1) > 0;
    if (backgroundObject) backgroundObject->SetActive(showBackground);
    ShowToggle(backgroundToggle, !showBackground);  // the switch means "hide background"
    showRunes = SaveManager::GetInt("showRunes", 1) > 0;
    ShowToggle(runeToggle, showRunes);
    powerSaver = SaveManager::GetInt("powerSaver", 0) > 0;
    ShowToggle(powerSaverToggle, powerSaver);
    Time::SetTargetFrameRate(powerSaver ? kPowerSaverFrameRate : kFrameRate);
    SetIncomeStyle(SaveManager::GetInt("syncIncome", 0));
}

void MergeManager::SetUseScientific(bool value) {
    if (value == useScientific) return;
    AudioManager::Play("Click", 1.0f);
    useScientific = value;
    RedrawCounters();
    SaveManager::SetInt("useScientific", value ? 1 : 0);
}

void MergeManager::SetShowModifiedPopoff(bool value) {
    if (value == showModifiedPopoff) return;
    AudioManager::Play("Click", 1.0f);
    showModifiedPopoff = value;
    SaveManager::SetInt("modPopoff", value ? 1 : 0);
}

void MergeManager::SetShowBackground(bool value) {
    if (value != showBackground) return;  // the switch means "hide": on hides
    AudioManager::Play("Click", 1.0f);
    showBackground = !value;
    if (backgroundObject) backgroundObject->SetActive(showBackground);
    SaveManager::SetInt("showBack", showBackground ? 1 : 0);
}

void MergeManager::SetShowRunes(bool value) {
    if (value == showRunes) return;
    AudioManager::Play("Click", 1.0f);
    showRunes = value;
    for (CenterToObject* slot : allSlots) {
        if (slot) slot->RefreshRunes();
    }
    SaveManager::SetInt("showRunes", value ? 1 : 0);
}

void MergeManager::SetSync(bool value) {
    if (value == syncIncome) return;
    popoffs.clear();
    AudioManager::Play("Click", 1.0f);
    syncIncome = value;
    // The style in use changes at the next start, when "syncIncome" is read back.
    SaveManager::SetInt("syncIncome", value ? 1 : 0);
}

void MergeManager::SetPowerSaver(bool value) {
    if (value == powerSaver) return;
    Time::SetTargetFrameRate(value ? kPowerSaverFrameRate : kFrameRate);
    AudioManager::Play("Click", 1.0f);
    powerSaver = value;
    SaveManager::SetInt("powerSaver", value ? 1 : 0);
}

UpgradeController* MergeManager::Upgrades() {
    if (upgradeController && !upgradeController->IsDestroyed()) return upgradeController;
    upgradeController = GetComponent<UpgradeController>();
    if (!upgradeController) upgradeController = UpgradeController::Instance();
    return upgradeController;
}

Node* MergeManager::SlotNode(int index) const {
    CenterToObject* slot = GetSlot(index);
    return slot ? slot->GetNode() : nullptr;
}

void MergeManager::CompileNotifications(std::vector<Notification>& list) {
    int empty = GetEmptySlots();
    if (empty > 0)
        list.emplace_back(Tr("Shop full!"),
                          Tr("Your smithy is full of items, merge them to make room for more!"),
                          std::max(300, GetSecondsToFull(empty)));
    list.emplace_back(Tr("Income Stopped!"),
                      Tr("Your income has stopped for now! Return to get earning again."),
                      offlineMaxTime * 3600);
}

void MergeManager::OnTrackedEvent(AnalyticsEvent event, AnalyticsParameters& parameters) {
    if (event == AnalyticsEvent::Purchase) {
        parameters["GoldMult"] = globalIncomeMultiplier;
        parameters["MaxOffline"] = offlineMaxTime;
    } else if (event == AnalyticsEvent::NewItemUnlock) {
        parameters["MaxItem"] = highestReached;
    }
}

}  // namespace yr
