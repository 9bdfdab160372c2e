/*
 * Runs the options screen: its switches, the one-time community reward, the credits and the
 * erasing of progress. The switches only display a state that AudioManager and the preferences
 * hold, so each handler changes that state first and then sets the switch from it. Open does the
 * same for all of them, which picks up changes made elsewhere, such as by the mute key.
 */
#include "shell/OptionsMenu.h"

#include "foundation/CurrencyController.h"
#include "foundation/Store.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/Toggle.h"
#include "shell/AudioManager.h"
#include "shell/ShellKeys.h"

namespace yr {

namespace {

void Show(Node* marker, bool shown) {
    if (marker) marker->SetActive(shown);
}

void SetOn(Toggle* toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

}  // namespace

void OptionsMenu::Open() {
    PreferenceStore& prefs = Services::Prefs();
    SetOn(musicSwitch, !audio_.MusicMuted());
    SetOn(sfxSwitch, !audio_.Muted());
    // Any value above 0 counts as on, so a player who never touched the switch, with the default
    // of 2, has reminders on.
    SetOn(notificationsSwitch, prefs.GetInt(kNotificationsEnabledPref, 2) > 0);
    Show(discordReward, prefs.GetInt(kDiscordRewardPref, 0) <= 0);
    UIScreen::Open();
}

void OptionsMenu::ToggleMusic() {
    AudioManager::Play("Click", 1.0f);
    audio_.SetMusicMuted(!audio_.MusicMuted());
    SetOn(musicSwitch, !audio_.MusicMuted());
}

void OptionsMenu::ToggleSFX() {
    AudioManager::Play("Click", 1.0f);
    audio_.SetMuted(!audio_.Muted());
    SetOn(sfxSwitch, !audio_.Muted());
}

void OptionsMenu::ToggleNotifications() {
    PreferenceStore& prefs = Services::Prefs();
    // Flips between off and on: the default 2 becomes 0, and 0 becomes 1.
    int value = prefs.GetInt(kNotificationsEnabledPref, 2) <= 0 ? 1 : 0;
    prefs.SetInt(kNotificationsEnabledPref, value);
    Log::Debug(value != 0 ? "True" : "False");
    prefs.Save();
    SetOn(notificationsSwitch, value != 0);
}

void OptionsMenu::OpenDiscord() {
    PreferenceStore& prefs = Services::Prefs();
    if (prefs.GetInt(kDiscordRewardPref, 0) <= 0) {
        // Marked as paid before paying, and kept at once, so that no restart pays it twice.
        prefs.SetInt(kDiscordRewardPref, 1);
        prefs.Save();
        currency_.AddGemsWithEffect(kDiscordGems);
        currency_.SaveCurrentCurrency();
        // The marker stays for five seconds after the payment, then goes; the next Open would hide
        // it too, from the stored preference.
        StartRoutine(HideDiscordRewardAfter(kDiscordMarkerSeconds));
    }
    AudioManager::Play("Click", 1.0f);
    if (!discordUrl.empty()) Services::DeviceFacts().OpenUrl(discordUrl);
}

void OptionsMenu::HideDiscordReward() {
    Show(discordReward, false);
}

void OptionsMenu::OpenCredits() {
    AudioManager::Play("Click", 1.0f);
    if (creditsPopup) creditsPopup->Open();
}

void OptionsMenu::AskEraseProgress() {
    AudioManager::Play("Click", 1.0f);
    if (eraseConfirmPopup) eraseConfirmPopup->Open();
}

void OptionsMenu::ConfirmEraseProgress() {
    AudioManager::Play("Click", 1.0f);
    // On failure the confirmation stays open, so the player can try again or cancel.
    if (!store_.EraseAndRestart()) {
        Log::Error("Erasing the progress failed; the save is left as it was");
        return;
    }
    Log::Info("Progress erased");
    if (eraseConfirmPopup) eraseConfirmPopup->CloseInstant();
}

void OptionsMenu::CancelEraseProgress() {
    if (eraseConfirmPopup) eraseConfirmPopup->Close();
}

Routine OptionsMenu::HideDiscordRewardAfter(double seconds) {
    co_await WaitSeconds(seconds);
    HideDiscordReward();
}

}  // namespace yr
