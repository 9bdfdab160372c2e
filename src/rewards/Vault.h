#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/MergeGems.h"
#include "foundation/AdResult.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Singleton.h"
#include "platform/lang/Translator.h"

namespace yr {

class Adverts;
class Analytics;
class Button;
class CurrencyController;
class Label;
class Node;
class ProgressBar;
class Store;
class UIScreen;

// The gem vault. Gems from merges go to the player up to a daily allowance (the device's
// calendar day) and into the vault past it; every fiftieth merge adds one more. The player
// empties it all at once from 30 gems, or ten at a time for a rewarded advert with a
// 30-minute cooldown on the trusted clock. Lives on a node of its own that is always active,
// so its once-a-second routine runs whether or not its screen is open.
class Vault : public Component, public SceneInstance<Vault>, public MergeGems {
  public:
    Vault(CurrencyController& currency, Store& store, Adverts& adverts, Analytics& analytics)
        : currency_(currency), store_(store), adverts_(adverts), analytics_(analytics) {}

    void Awake() override { RegisterInstance(this); }
    void Start() override;

    // A merge made `count` gems: paid out, or into the vault past today's allowance.
    void AddGems(int count) override;
    // Gems put straight into the vault (the fiftieth merge): no notice, no button refresh.
    void AddGemsToVault(int count) override;
    // Claim all: pays everything inside (the button needs `claimAllMin`).
    void ClaimGems();
    // Claim ten: shows a rewarded advert; its first result settles the request.
    void ClaimTen();
    void HandleAdResult(AdResult result);
    // Opens the vault screen (which refreshes the buttons and clears the notice).
    void OpenScreen();
    void ClearNotice() { ShowNotice(false); }

    void SetupButtons();
    void RefreshClaimTen();
    static constexpr const char* kAgainIn = TrMark("Again in {0}");
    static constexpr const char* kNeedsGems = TrMark("Needs {0} gems in the vault");
    static constexpr const char* kNoVideo = TrMark("No video ready yet: try again soon");
    // The day check: another device date than `today` (either way) starts a fresh allowance.
    void CheckTime();

    // ---- Scene parts (any may be null) ----
    Label* dailyGems = nullptr;
    Label* vaultGems = nullptr;
    Label* claimTenCount = nullptr;  // why claim ten is greyed (the cooldown, or what it needs)
    Node* needsFifty = nullptr;
    Label* secondDisplay = nullptr;
    ProgressBar* dailyGemsSlider = nullptr;
    Button* claimTen = nullptr;
    Button* claimAll = nullptr;
    UIScreen* screen = nullptr;
    // Badges on the buttons that open the vault: the "vault" notice.
    std::vector<Node*> noticeBadges;
    // Gems went past the day's allowance into the vault (the notice bar says so once).
    std::function<void()> onGemsStored;

    // ---- Settings (content) ----
    std::int32_t maxDailyGems = 30;
    std::int32_t claimAllMin = 30;
    std::int32_t claimTenGems = 10;
    std::int32_t claimTenMinutes = 30;

    // ---- State ----
    std::int32_t gemsInVault = 0;
    std::int32_t gemsEarnedToday = 0;
    DateTime today;
    DateTime tenGemClaimTimer;
    bool resettingTenTimer = false;
    bool noticeShown = false;

  private:
    CurrencyController& currency_;
    Store& store_;
    Adverts& adverts_;
    Analytics& analytics_;
    Routine EverySecond();
    void ShowVault();
    void ShowDaily();
    void ShowNotice(bool shown);
    static DateTime LocalDate();
    std::string Amount(double value) const;

    std::uint64_t pendingAd_ = 0;  // the claim-ten advert whose result is awaited, 0 if none
    std::uint64_t adsAsked_ = 0;
    // Lets an advert's callback tell whether this vault still exists.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace yr
