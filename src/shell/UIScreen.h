#pragma once

#include "platform/BackHandler.h"
#include "platform/Component.h"

namespace yr {

class Animator;

// The base of every screen and pop-up: opens with a click sound and the animator's "Open" flag,
// closes with its animation and hides its node half a second later, or closes at once.
// Opening again while a close is still waiting cancels the pending hide.
class UIScreen : public Component, public BackHandler {
  public:
    static constexpr double kCloseSeconds = 0.5;

    bool IsOpen() const { return open; }
    virtual void Open();
    virtual void Close();
    virtual void CloseInstant();

    // The back gesture closes the screen as its own close control does.
    bool IsOpenForBack() const override { return open; }
    void CloseForBack() override { Close(); }

    // The animator on the screen's own node, looked up at first use (may be null).
    Animator* GetAnimator();

  protected:
    bool open = false;
    Animator* animator = nullptr;

  private:
    Routine HideAfter(double seconds);
    Routine MarkSoleButtonSoon();
    void CancelPendingHide();

    bool animatorLooked_ = false;
    RoutineId pendingHide_ = 0;
};

}  // namespace yr
