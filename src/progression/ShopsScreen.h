#pragma once
#include <cstdint>
#include <vector>

#include "platform/lang/Translator.h"
#include "progression/ShopSelection.h"
#include "shell/UIScreen.h"

namespace yr {

class Button;
class CurrencyController;
class Label;
class LayoutGroup;
class MergeManager;
class Node;
class ProgressBar;
class UnlockCelebration;

// The shops screen: one button per smithy, and for the smithy picked there its earnings per
// second (when unlocked) or its unlock price, with the buttons to enter or unlock it.
// Refreshes itself once a second while open.
class ShopsScreen : public UIScreen {
  public:
    static constexpr const char* kPerSecond = TrMark("PER SECOND");
    // The goal above says which item; the message says it comes first.
    static constexpr const char* kLockedMessage = TrMark("Locked: forge that item first");
    static constexpr const char* kToUnlock = TrMark("TO UNLOCK");

    // Without a celebration a purchase goes straight into the fade.
    ShopsScreen(MergeManager& board, CurrencyController& currency, UnlockCelebration* celebration)
        : board_(board), currency_(currency), celebration_(celebration) {}

    void Update() override;
    // Every opening shows the smithy being played.
    void Open() override;

    // Opens on the smithy being played.
    void OpenOnCurrent() { Open(); }
    // Shows smithy newSelection (the smithy buttons call it with their index).
    void Setup(std::int32_t newSelection);
    void Unlock();
    void EnterShop();

    std::vector<ShopSelection> shopSelections;  // one per smithy, in smithy order
    Label* costEarnings = nullptr;
    Label* perSecond = nullptr;
    Node* earningText = nullptr;
    Button* enterShop = nullptr;
    Button* unlock = nullptr;
    LayoutGroup* earningCostTransform = nullptr;
    // What the selected closed smithy still needs, with the progress on each.
    Node* goalBlock = nullptr;
    Label* goalItem = nullptr;
    ProgressBar* itemProgress = nullptr;
    Label* goalGold = nullptr;
    ProgressBar* goldProgress = nullptr;
    Label* message = nullptr;  // says what is missing when a closed smithy is picked
    std::int32_t selectedShop = 0;
    float nextRefreshCountdown = 1.0f;

  private:
    MergeManager& board_;
    CurrencyController& currency_;
    UnlockCelebration* celebration_;
    void SetHighlight(std::int32_t index, bool on);
    void ShowUnlocked(bool isCurrent);
    void ShowLocked(bool unlockable);
    void ShowUnlockButton(bool shown);
    void ShowGoal(bool unlockable);
};

}  // namespace yr
