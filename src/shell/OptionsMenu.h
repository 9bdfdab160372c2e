#pragma once

#include <functional>
#include <string>

#include "shell/UIScreen.h"

namespace yr {

class AudioManager;
class CurrencyController;
class Node;
class Toggle;
class Store;

// The options screen: music, sound and reminder switches, the one-time Discord reward of
// 5 gems, the credits, and erasing all progress behind a confirmation.
class OptionsMenu : public UIScreen {
  public:
    OptionsMenu(AudioManager& audio, CurrencyController& currency, Store& store)
        : audio_(audio), currency_(currency), store_(store) {}

    static constexpr int kDiscordGems = 5;
    static constexpr double kDiscordMarkerSeconds = 5.0;

    // Called after the save has been erased; the app restarts the scene from it, since every
    // manager still holds the erased progress in memory.

    // Shows the markers for the current switches, then opens.
    void Open() override;
    void ToggleMusic();
    void ToggleSFX();
    void ToggleNotifications();
    // Pays the Discord reward the first time (once per device), then opens the invite link.
    void OpenDiscord();
    void HideDiscordReward();
    void OpenCredits();
    // Asks for confirmation before erasing.
    void AskEraseProgress();
    void ConfirmEraseProgress();
    void CancelEraseProgress();

    // The switches of music, sound and reminders, and the marker shown while the community's
    // reward is unclaimed; any may be absent.
    Toggle* musicSwitch = nullptr;
    Toggle* sfxSwitch = nullptr;
    Node* discordReward = nullptr;
    Toggle* notificationsSwitch = nullptr;
    bool hasClaimedReward = false;
    UIScreen* creditsPopup = nullptr;
    UIScreen* eraseConfirmPopup = nullptr;
    std::string discordUrl;

  private:
    Routine HideDiscordRewardAfter(double seconds);

    AudioManager& audio_;
    CurrencyController& currency_;
    Store& store_;
};

}  // namespace yr
