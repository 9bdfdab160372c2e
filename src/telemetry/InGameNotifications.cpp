/*
 * Runs the one-time notices of the notification bar and the badges of the bottom bar. Two saved id
 * lists hold the state: barIDs for what is on the bar now, usedIDs for what was ever put there.
 * Awake loads both and indexes the configured notices by id; adding, clearing and displaying look
 * the id up there and ignore one it lacks. A change to the lists is saved first and then announced
 * through onBarChanged.
 */
#include "telemetry/InGameNotifications.h"

#include <algorithm>

#include "foundation/PackedText.h"
#include "foundation/Store.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/lang/Translator.h"
#include "shell/UIScreen.h"
#include "telemetry/TelemetryKeys.h"

namespace yr {
namespace {

std::vector<std::string> LoadList(Store& store, const char* key) {
    const std::string text = store.GetString(key, "");
    if (text.empty()) return {};
    return packed::Split(text, ',');
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void InGameNotifications::Awake() {
    RegisterInstance(this);
    barIDs = LoadList(store_, kNotificationBarKey);
    usedIDs = LoadList(store_, kUsedNotificationsKey);
    for (OneTimeNotification& notice : oneTimeNotifications) {
        // The dictionary points into oneTimeNotifications, so that vector must be complete before
        // Awake and must not grow or shrink afterwards. Of two notices with the same id the first
        // is kept.
        if (!notificationDictionary.contains(notice.id))
            notificationDictionary[notice.id] = &notice;
        if (notice.icon) notice.icon->SetActive(Contains(barIDs, notice.id));
    }
    if (onBarChanged) onBarChanged();
}

void InGameNotifications::Start() {
    // This runs at each start, but an id already in usedIDs is turned away, so a notice cleared
    // earlier does not come back.
    for (const std::string& id : addAtStart) AddNotificationToBar(id);
    StartRoutine(BadgeRoutine());
}

bool InGameNotifications::OnBar(const std::string& id) const {
    return Contains(barIDs, id);
}

void InGameNotifications::AddNotificationToBar(std::string id) {
    auto it = notificationDictionary.find(id);
    if (Contains(usedIDs, id) || it == notificationDictionary.end() || Contains(barIDs, id)) return;
    usedIDs.push_back(id);
    barIDs.push_back(id);
    if (it->second->icon) it->second->icon->SetActive(true);
    SaveLists();
    if (onBarChanged) onBarChanged();
}

void InGameNotifications::ClearNotification(std::string id) {
    auto it = notificationDictionary.find(id);
    if (it == notificationDictionary.end() || !Contains(barIDs, id)) return;
    // Only barIDs loses the id; it stays in usedIDs, which is what keeps the notice from being
    // added again.
    std::erase(barIDs, id);
    if (it->second->icon) it->second->icon->SetActive(false);
    SaveLists();
    if (onBarChanged) onBarChanged();
}

void InGameNotifications::DisplayNotification(std::string id) {
    auto it = notificationDictionary.find(id);
    if (it == notificationDictionary.end()) return;
    const OneTimeNotification& notice = *it->second;
    if (image) {
        image->GetNode()->SetActive(notice.showSprite);
        if (notice.showSprite) image->sprite = notice.sprite;
    }
    if (bodyText) bodyText->text = Tr(notice.bodyText);
    if (titleText) titleText->text = Tr(notice.title);
    SetButton(button1, button1Text, notice.button1);
    SetButton(button2, button2Text, notice.button2);
    if (screen) screen->Open();
}

void InGameNotifications::SetButton(Button* button, Label* text, const ButtonData& data) {
    if (!button) return;
    button->GetNode()->SetActive(data.enabled);
    if (!data.enabled) return;
    // All notices share the pop-up's two buttons. Without this, a press would also run the actions
    // of notices shown before.
    button->RemoveAllListeners();
    if (text) text->text = Tr(data.buttonText);
    // The listener keeps its own copy of the data, so it does not depend on the reference passed
    // in.
    ButtonData copy = data;
    UIScreen* popup = screen;
    // Either button answers the notice, so the pop-up closes after its actions.
    button->AddListener([copy, popup] {
        copy.Trigger();
        if (popup) popup->Close();
    });
}

void InGameNotifications::UpdateBadges() {
    for (const Badge& badge : badges)
        if (badge.node && badge.source) badge.node->SetActive(badge.source->BadgeReady());
}

void InGameNotifications::SaveLists() const {
    store_.SetString(kNotificationBarKey, packed::Join(barIDs, ','));
    store_.SetString(kUsedNotificationsKey, packed::Join(usedIDs, ','));
}

Routine InGameNotifications::BadgeRoutine() {
    for (;;) {
        UpdateBadges();
        co_await WaitSeconds(1.0);
    }
}

}  // namespace yr
