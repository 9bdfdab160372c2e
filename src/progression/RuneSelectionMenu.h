#pragma once
#include <vector>

#include "board/Rune.h"
#include "platform/Singleton.h"
#include "shell/UIScreen.h"

namespace yr {

class Button;
class CenterToObject;
class Image;
class Label;
class MergeManager;
class Node;
class RuneManager;
class RuneSlot;
class SlotMenu;
class TutorialInfo;

// The treat screen: one tile per effect and tier with the count held, and a pop-up per rune
// to read it, craft one, or (opened from a slot) put it on the slot. Opened from the bottom
// bar it only browses and crafts.
class RuneSelectionMenu : public UIScreen, public SceneInstance<RuneSelectionMenu> {
  public:
    RuneSelectionMenu(RuneManager& runes, MergeManager& board)
        : runeManager(&runes), board_(board) {}

    void Awake() override { RegisterInstance(this); }

    // From the bottom bar: no slot.
    void Open() override;
    // From the slot menu: for a rune position of a slot.
    void Open(CenterToObject* slot, int index);
    void Setup();
    void Refresh();
    void SelectRune(RuneEffect effect, Tier tier);
    void Craft();
    void Assign();
    void EquipNone();
    void ClosePopup();
    void AddRune(RuneEffect effect, Tier tier);
    // The more button: where treats come from.
    // How to get more treats: the information pop-up of that name.
    void ShowMore();
    static constexpr const char* kGetMoreStage = "getTreats";

    RuneManager* runeManager = nullptr;
    TutorialInfo* info = nullptr;  // the tutorial's pop-ups, built after the treats
    std::vector<RuneSlot*> runeSlots;
    Node* popupObject = nullptr;
    RuneSlot* popupDisplay = nullptr;
    RuneSlot* costDisplay = nullptr;
    Node* gemIcon = nullptr;
    Label* popupNameText = nullptr;
    Label* popupDescText = nullptr;
    Label* popupCostText = nullptr;
    Label* popupCountText = nullptr;
    Button* popupCraftButton = nullptr;
    Button* popupAssignButton = nullptr;
    Button* noneButton = nullptr;
    Button* moreButton = nullptr;
    SlotMenu* slotMenu = nullptr;
    CenterToObject* currentSelection = nullptr;
    int currentSlot = 0;
    bool fromSlot = false;
    RuneEffect selectedEffect = RuneEffect::Earnings;
    Tier selectedTier = Tier::Common;
    bool setup = false;

  private:
    RuneManager* Runes() const { return runeManager; }
    MergeManager& board_;
    void RefreshPopup();
    void AfterSlotChange();
    static void Show(Button* button, bool shown);
    void ShowAssign(bool shown);
};

}  // namespace yr
