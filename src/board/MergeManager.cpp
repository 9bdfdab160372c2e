// Board manager: creation, start, the stored options and the option switches.
#include "board/MergeManager.h"

#include <algorithm>

#include "board/BoardKeys.h"
#include "board/CenterToObject.h"
#include "board/Popoff.h"
#include "board/SmithyUpgrades.h"
#include "foundation/CurrencyController.h"
#include "foundation/PersistentSession.h"
#include "foundation/Store.h"
#include "platform/AppEvents.h"
#include "platform/DeviceInfo.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/Toggle.h"
#include "platform/lang/Translator.h"
#include "shell/AudioManager.h"

namespace yr {
namespace {

constexpr int kFrameRate = 60;
constexpr int kPowerSaverFrameRate = 30;

// Sets the switch without its callback, so showing a stored option does not count as a tap by the
// player. Views without that switch pass null.
void ShowToggle(Toggle* toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

}  // namespace

// Members are built in the order the class declares them, not the order of this list. The
// declaration must keep view_ and catalogue_ ahead of spawner_, income_ and records_, which are
// given parts of them, and records_ ahead of away_. The records take the smithies of the member
// catalogue_, not those of the parameter.
MergeManager::MergeManager(BoardServices services, const SmithyCatalogue& catalogue,
                           float maxSpawnTime, float spawnTime)
    : services_(services),
      catalogue_(catalogue),
      spawner_(view_.slots, maxSpawnTime, spawnTime),
      income_(services.store, services.currency, view_),
      records_(services.store, catalogue_.smithies),
      away_(services.store, records_, services.trustedMark) {}

// Adds zero to both currencies: the amounts stay the same, and the calls are made only so that the
// counters are drawn again.
void MergeManager::RedrawCounters() {
    services_.currency.AddCurrency(Currency::Gold, 0);
    services_.currency.AddCurrency(Currency::Gems, 0);
}

void MergeManager::Awake() {
    RegisterInstance(this);
    services_.store.JoinHandOver(this, StoreHandOver::Turn::Next);
    // The currencies ask for the option through this function each time, so they see later
    // changes. It has to be set before LoadMods, which redraws the counters.
    services_.currency.scientificOption = [this] { return options_.useScientific; };
    BuildColourDictionaries();
    SetupPopoffs();
    SetupSlots();
    // The normal rate comes first, so it stands if loading fails before the power saver option is
    // read.
    Time::SetTargetFrameRate(kFrameRate);
    try {
        LoadMods();
    } catch (const std::exception&) {
        // A failure here does not stop the start: options read before it keep their stored values,
        // the rest keep what they had.
        Log::Info("Failed to load settings");
    }
    SelectShop(LastShop(), false);
}

// The smithy the player was last in, when it is still open (a reset closes it).
int MergeManager::LastShop() const {
    return records_.LastShop();
}

void MergeManager::Start() {
    Services::DeviceFacts().KeepScreenAwake(true);
    PersistentSession::Instance();  // the rules' way to make sure the session exists
    StartAppEvents();
    LoadSlotLevels();
    LoadRunes();
    SetupRunes();
    // While spawning is paused, no offer for the time away is started here.
    if (!spawner_.Paused()) StartRoutine(ReturnToGame());
    StartRoutine(UpdateEverySecond());
    gameStarted_ = true;
}

void MergeManager::OnDestroy() {
    // Ends what Awake began with JoinHandOver, so the store does not hand over to a board that is
    // gone.
    services_.store.LeaveHandOver(this);
}

void MergeManager::StartAppEvents() {
    AppEvents& events = Services::Events();
    // Activates at once when the events are ready, otherwise from the callback once they are. The
    // callback fetches the events again instead of holding the local reference.
    if (events.IsInitialized())
        events.ActivateApp();
    else
        events.Initialize([] { Services::Events().ActivateApp(); });
}

void MergeManager::SetupPopoffs() {
    // Both parts come from the view, and without either the slots get no pop-off labels.
    if (!view_.popoffTemplate || !view_.popoffParent) return;
    for (size_t i = 0; i < view_.slots.size(); ++i) {
        if (view_.slots[i])
            view_.slots[i]->SetPopoff(
                view_.popoffTemplate(view_.popoffParent, static_cast<int>(i)));
    }
}

void MergeManager::SetupSlots() {
    for (size_t i = 0; i < view_.slots.size(); ++i) {
        // A slot's number is its position in the list, gaps included: with the second entry null,
        // the third still becomes number 2.
        if (view_.slots[i]) view_.slots[i]->SetupSlot(static_cast<int>(i));
    }
}

void MergeManager::LoadMods() {
    Store& store = services_.store;
    income_.LoadMods();
    // An option counts as on when its stored number is above 0, and the second argument applies
    // when nothing is stored. Scientific notation and power saver thus start off, while the
    // modified pop-offs, background and runes start on.
    options_.useScientific = store.GetInt(board_keys::kUseScientific, 0) > 0;
    ShowToggle(view_.scientificToggle, options_.useScientific);
    // Comes after the option is read, so that the counters are drawn in the stored notation.
    RedrawCounters();
    options_.showModifiedPopoff = store.GetInt(board_keys::kModPopoff, 1) > 0;
    ShowToggle(view_.popoffToggle, options_.showModifiedPopoff);
    options_.showBackground = store.GetInt(board_keys::kShowBack, 1) > 0;
    if (view_.backgroundObject) view_.backgroundObject->SetActive(options_.showBackground);
    // The switch means "hide background".
    ShowToggle(view_.backgroundToggle, !options_.showBackground);
    options_.showRunes = store.GetInt(board_keys::kShowRunes, 1) > 0;
    ShowToggle(view_.runeToggle, options_.showRunes);
    options_.powerSaver = store.GetInt(board_keys::kPowerSaver, 0) > 0;
    ShowToggle(view_.powerSaverToggle, options_.powerSaver);
    Time::SetTargetFrameRate(options_.powerSaver ? kPowerSaverFrameRate : kFrameRate);
    // The number picks a pop-off style through the overload that takes an int.
    SetIncomeStyle(store.GetInt(board_keys::kSyncIncome, 0));
}

void MergeManager::SetUseScientific(bool value) {
    // An unchanged value returns early, without a click sound, redraw or write. The other option
    // setters do the same.
    if (value == options_.useScientific) return;
    AudioManager::Play("Click", 1.0f);
    // Changed before the redraw, because the counters read this field through the function set in
    // Awake.
    options_.useScientific = value;
    RedrawCounters();
    services_.store.SetInt(board_keys::kUseScientific, value ? 1 : 0);
}

void MergeManager::SetShowModifiedPopoff(bool value) {
    if (value == options_.showModifiedPopoff) return;
    AudioManager::Play("Click", 1.0f);
    options_.showModifiedPopoff = value;
    services_.store.SetInt(board_keys::kModPopoff, value ? 1 : 0);
}

void MergeManager::SetShowBackground(bool value) {
    // The two meanings are opposite, so different values mean nothing changes: hide = true with
    // showBackground = false is already hidden. With both true, the call goes on and hides the
    // background.
    if (value != options_.showBackground) return;  // the switch means "hide": on hides
    AudioManager::Play("Click", 1.0f);
    options_.showBackground = !value;
    if (view_.backgroundObject) view_.backgroundObject->SetActive(options_.showBackground);
    services_.store.SetInt(board_keys::kShowBack, options_.showBackground ? 1 : 0);
}

void MergeManager::SetShowRunes(bool value) {
    if (value == options_.showRunes) return;
    AudioManager::Play("Click", 1.0f);
    // Set before the slots refresh, so a slot that looks at the option then finds the new value.
    options_.showRunes = value;
    for (CenterToObject* slot : view_.slots) {
        if (slot) slot->RefreshRunes();
    }
    services_.store.SetInt(board_keys::kShowRunes, value ? 1 : 0);
}

void MergeManager::SetSync(bool value) {
    if (value == options_.syncIncome) return;
    // Drops the synced pop-offs still waiting for the next tick, since they were collected under
    // the style being left.
    popoffs_.clear();
    AudioManager::Play("Click", 1.0f);
    options_.syncIncome = value;
    // The style shown on the settings takes the switch's side at once, so they never disagree.
    SetIncomeStyle(value ? PopoffStyle::Synced : PopoffStyle::Individual);
    services_.store.SetInt(board_keys::kSyncIncome, value ? 1 : 0);
}

void MergeManager::SetPowerSaver(bool value) {
    if (value == options_.powerSaver) return;
    Time::SetTargetFrameRate(value ? kPowerSaverFrameRate : kFrameRate);
    AudioManager::Play("Click", 1.0f);
    options_.powerSaver = value;
    services_.store.SetInt(board_keys::kPowerSaver, value ? 1 : 0);
}

Node* MergeManager::SlotNode(int index) const {
    CenterToObject* slot = GetSlot(index);
    return slot ? slot->GetNode() : nullptr;
}

// Returns the pair with the earliest first slot, and for that slot the nearest later match. With
// items 3, 5, 5, 3 in slots 0 to 3 it gives slots 0 and 3, not 1 and 2. Null slots and tiles that
// are not active are passed over, and from and to stay untouched when it returns false.
bool MergeManager::FirstEqualPair(Vec2& from, Vec2& to) const {
    const auto& slots = view_.slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i] || slots[i]->State() != TileState::Active) continue;
        for (size_t j = i + 1; j < slots.size(); ++j) {
            if (!slots[j] || slots[j]->State() != TileState::Active ||
                slots[j]->ItemIndex() != slots[i]->ItemIndex())
                continue;
            from = slots[i]->GetNode()->WorldPosition();
            to = slots[j]->GetNode()->WorldPosition();
            return true;
        }
    }
    return false;
}

void MergeManager::CompileNotifications(std::vector<Notification>& list) {
    // A board without empty slots is full already, so only the income message is listed.
    int empty = GetEmptySlots();
    if (empty > 0)
        list.emplace_back(Tr("Shop full!"),
                          Tr("Your smithy is full of items, merge them to make room for more!"),
                          std::max(300, GetSecondsToFull(empty)));
    list.emplace_back(Tr("Income Stopped!"),
                      Tr("Your income has stopped for now! Return to get earning again."),
                      income_.OfflineHours() * 3600);
}

// Adds the board's figures to purchases and new item unlocks; other events pass unchanged.
void MergeManager::OnTrackedEvent(AnalyticsEvent event, AnalyticsParameters& parameters) {
    if (event == AnalyticsEvent::Purchase) {
        parameters["GoldMult"] = income_.GlobalMultiplier();
        parameters["MaxOffline"] = income_.OfflineHours();
    } else if (event == AnalyticsEvent::NewItemUnlock) {
        parameters["MaxItem"] = highestReached_;
    }
}

}  // namespace yr
