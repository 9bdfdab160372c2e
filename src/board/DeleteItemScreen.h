#pragma once
#include <cstdint>

#include "platform/Singleton.h"
#include "platform/lang/Translator.h"
#include "shell/UIScreen.h"

namespace yr {

class CenterToObject;
class Label;
class MergeManager;
class SlotMenuLink;

// Asks "Are you sure you want to delete this <item>?" for one board slot and, when confirmed,
// empties the slot (nothing is paid back). Opened from the slot menu or by a configured action.
class DeleteItemScreen : public UIScreen, public SceneInstance<DeleteItemScreen> {
  public:
    static constexpr const char* kQuestion = TrMark("Are you sure you want to delete this {0}?");

    explicit DeleteItemScreen(MergeManager& board) : board_(board) {}

    Label* displayText = nullptr;
    SlotMenuLink* slotMenu = nullptr;  // refreshed after a delete confirmed from it
    CenterToObject* target = nullptr;  // the slot whose item would be deleted
    bool fromSlotMenu = false;

    void Awake() override { RegisterInstance(this); }

    // Opens the question for `targetRef`'s item; `fromMenu` when the slot menu asks.
    void Open(CenterToObject* targetRef, bool fromMenu);
    using UIScreen::Open;
    // The confirm button: empties the remembered slot, if it still holds the item named.
    void Delete();

    // How many times a confirmed delete has refreshed the slot menu.
    int MenuRefreshes() const { return menuRefreshes_; }

  private:
    CenterToObject* LiveTarget() const;
    void RefreshSlotMenu();

    MergeManager& board_;
    std::int32_t namedItem_ = -1;
    int menuRefreshes_ = 0;
};

}  // namespace yr
