#include "shell/OptionsMenu.h"

#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "shell/AudioManager.h"

namespace yr {

namespace {

void Show(Node* marker, bool shown) {
    if (marker) marker->SetActive(shown);
}

bool MusicMuted() {
    AudioManager* audio = AudioManager::Instance();
    return audio && audio->MusicMuted();
}

bool SfxMuted() {
    AudioManager* audio = AudioManager::Instance();
    return audio && audio->Muted();
}

}  // namespace

void OptionsMenu::Open() {
    PreferenceStore& prefs = Services::Prefs();
    Show(musicDisable, MusicMuted());
    Show(sfxDisable, SfxMuted());
    Show(notificationsDisable, prefs.GetInt(kNotificationsKey, 2) <= 0);
    Show(discordReward, prefs.GetInt(kDiscordRewardKey, 0) <= 0);
    UIScreen::Open();
}

void OptionsMenu::ToggleMusic() {
    AudioManager::Play("Click", 1.0f);
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    audio->SetMusicMuted(!audio->MusicMuted());
    Show(musicDisable, audio->MusicMuted());
}

void OptionsMenu::ToggleSFX() {
    AudioManager::Play("Click", 1.0f);
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    audio->SetMuted(!audio->Muted());
    Show(sfxDisable, audio->Muted());
}

void OptionsMenu::ToggleNotifications() {
    PreferenceStore& prefs = Services::Prefs();
    int value = prefs.GetInt(kNotificationsKey, 2) <= 0 ? 1 : 0;
    prefs.SetInt(kNotificationsKey, value);
    Log::Debug(value != 0 ? "True" : "False");
    prefs.Save();
    Show(notificationsDisable, value == 0);
}

void OptionsMenu::OpenDiscord() {
    PreferenceStore& prefs = Services::Prefs();
    if (prefs.GetInt(kDiscordRewardKey, 0) <= 0) {
        // Marked as paid before paying, and kept at once, so that no restart pays it twice.
        prefs.SetInt(kDiscordRewardKey, 1);
        prefs.Save();
        if (auto* currency = CurrencyController::Instance()) {
            currency->AddGemsWithEffect(kDiscordGems);
            currency->SaveCurrentCurrency();
        }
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
    if (!SaveManager::EraseAndRestart()) {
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
