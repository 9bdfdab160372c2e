/*
 * Opens and closes a screen's node. The open flag changes at once, but after Close the node stays
 * active until a timed routine hides it, which leaves time for the animation. pendingHide_ holds
 * that routine's id, or 0 when none waits, and Open cancels it so that an old hide cannot switch
 * off a reopened screen.
 */
#include "shell/UIScreen.h"

#include "platform/KeyHandler.h"

#include "platform/Animator.h"
#include "shell/AudioManager.h"

namespace yr {

void UIScreen::Open() {
    if (open) return;
    CancelPendingHide();
    AudioManager::Play("Click", 1.0f);
    GetNode()->SetActive(true);
    GetNode()->takesInput = true;
    if (Animator* a = GetAnimator()) a->SetBool("Open", true);
    open = true;
    StartRoutine(MarkSoleButtonSoon());
}

// Once the opener has set the screen's buttons up: a lone button is marked for Enter.
Routine UIScreen::MarkSoleButtonSoon() {
    co_await NextFrame{};
    // The screen may have been closed during the awaited frame.
    if (open && GetScene()) KeyHandler::MarkSoleButton(*GetScene(), GetNode());
}

void UIScreen::Close() {
    if (!open) return;
    AudioManager::Play("Close", 1.0f);
    if (Animator* a = GetAnimator()) a->SetBool("Open", false);
    // Every press counts: the fading screen no longer catches the pointer.
    GetNode()->takesInput = false;
    CancelPendingHide();
    pendingHide_ = StartRoutine(HideAfter(kCloseSeconds));
    open = false;
}

void UIScreen::CloseInstant() {
    if (!open) return;
    AudioManager::Play("Click", 1.0f);
    CancelPendingHide();
    GetNode()->SetActive(false);
    open = false;
}

Animator* UIScreen::GetAnimator() {
    // The flag remembers a failed search too, so a screen without an animator is not searched
    // again at each call.
    if (!animatorLooked_) {
        animatorLooked_ = true;
        if (!animator) animator = GetComponent<Animator>();
    }
    return animator;
}

Routine UIScreen::HideAfter(double seconds) {
    co_await WaitSeconds(seconds);
    // Cleared because this routine is ending, so a later cancel has nothing to stop.
    pendingHide_ = 0;
    GetNode()->SetActive(false);
}

void UIScreen::CancelPendingHide() {
    if (pendingHide_ == 0) return;
    StopRoutine(pendingHide_);
    pendingHide_ = 0;
}

}  // namespace yr
