#pragma once
#include <array>
#include <string>

#include "board/CenterToObject.h"
#include "board/SlotMenuLink.h"
#include "platform/Singleton.h"
#include "platform/lang/Translator.h"
#include "shell/UIScreen.h"

namespace yr {

class Button;
class CurrencyController;
class DeleteItemScreen;
class Image;
class Label;
class MergeManager;
class Node;
class RuneManager;
class RuneSelectionMenu;
class RuneManager;
class RuneSlot;

// The menu of one board slot, opened by a tap on it: the item (or "EMPTY"), the slot's rune
// positions (one per slot level) and what its runes do together, deleting the item, and
// upgrading the slot with gems (5^level × 100) to open another rune position.
class SlotMenu : public UIScreen, public SceneInstance<SlotMenu>, public SlotMenuLink {
  public:
    static constexpr float kRefreshSeconds = 0.5f;

    SlotMenu(MergeManager& board, CurrencyController& currency, const RuneManager& runes)
        : board_(board), currency_(currency), runes_(runes) {}

    void Awake() override { RegisterInstance(this); }
    void Update() override;

    // A tap on board slot `slotIndex`.
    void Open(int slotIndex) override;
    void Open(CenterToObject* slot) override;
    using UIScreen::Open;
    void Refresh() override;
    void OpenUpgradeMenu();
    void UpgradeSlot();
    void DeleteItem();
    void SelectRune(int position = 0);

    // 5^level × 100 gems; 100 with no slot.
    float UpgradePrice() const;
    // The runes' effects summed and described, one line per effect; without runes, what to do.
    // A slot without a treat says so, and how to put on one of those held (or where they come
    // from when none is held).
    static constexpr const char* kNonePlaced =
        TrMark("No treat here yet: tap a treat place above to put one on");
    static constexpr const char* kNoneHeld =
        TrMark("No treat on this slot. Treats come from lucky boxes, or craft one in Treats");
    static constexpr float kRunePitch = 95.0f;
    static bool HoldsATreat(const RuneManager& runes);
    static std::string CombinedDescription(const CenterToObject& slot, const RuneManager& runes);

    RuneSelectionMenu* runeMenu = nullptr;
    Image* display = nullptr;
    Label* nameText = nullptr;
    Label* runeText = nullptr;
    CenterToObject* selectedSlot = nullptr;
    int selectedSlotIndex = -1;
    Node* displayImage = nullptr;
    Button* deleteButton = nullptr;
    DeleteItemScreen* deleteItemScreen = nullptr;
    std::array<RuneSlot*, CenterToObject::kRunePositions> runeSlots{};
    bool shouldRefresh = false;
    float refreshIn = kRefreshSeconds;
    UIScreen* upgradeScreen = nullptr;
    Label* upgradeCostText = nullptr;
    Node* upgradeMax = nullptr;
    Node* deleteNotification = nullptr;
    Node* deleteNotice = nullptr;
    Button* upgradeButton = nullptr;
    Button* upgradeOpen = nullptr;

  private:
    MergeManager& board_;
    CurrencyController& currency_;
    const RuneManager& runes_;
    void ShowAppendixNotices();
    void Draw(bool opening);
    void ShowItem(bool opening);
};

}  // namespace yr
