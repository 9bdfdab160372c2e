#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Singleton.h"
#include "rewards/DailyRewardDay.h"

namespace yr {

class Button;
class CurrencyController;
class DailyRewardTile;
class Image;
class Label;
class Node;
class Store;
class UIScreen;

// The login calendar: one day claimable per local day. Claiming on consecutive days walks
// the list, a missed day starts it again at day 1, and after the last day comes day 1. A
// notice shows while today's reward waits, once the player has earned over 10,000 gold.
class DailyReward : public Component, public SceneInstance<DailyReward> {
  public:
    static constexpr double kNoticeGold = 10000.0;
    static constexpr double kCheckSeconds = 60.0;

    DailyReward(const CurrencyController& currency, Store& store)
        : currency_(currency), store_(store) {}

    void Awake() override { RegisterInstance(this); }
    void Start() override;

    void OpenMenu();
    void Close();
    void ClaimToday();
    void OpenPopup(int index);
    void ClosePopup();
    void ClaimSelected();
    bool Claim(int index);
    void LoadRewardData();
    void SaveRewardData();
    // Whole days from `from` to now on the device clock, truncated toward zero.
    static int DaysPassed(const DateTime& from);
    void RefreshTiles();
    void SetNotification();
    bool CheckNotification();

    std::vector<DailyRewardDay> allRewards;
    std::int32_t lastClaimedDay = -1;
    std::int32_t currentDay = 0;
    DateTime lastClaimed;
    std::vector<DailyRewardTile*> allTiles;  // one per day, in day order
    Node* popupObject = nullptr;
    Node* popupClaim = nullptr;
    Label* dayText = nullptr;
    Label* popupDayText = nullptr;
    Label* popupTitle = nullptr;
    Label* popupDesc = nullptr;
    Image* popupImage = nullptr;
    Button* claimButton = nullptr;
    Node* notificationSymbol = nullptr;
    UIScreen* screen = nullptr;
    std::int32_t currentIndex = 0;

  private:
    const CurrencyController& currency_;
    Store& store_;
    Routine CheckEveryMinute();
    void ShowClaimButton();
};

}  // namespace yr
