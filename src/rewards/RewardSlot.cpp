/*
 * Shows one rune and forwards taps on it: Setup hands over the rune and its controller, ScaleIn
 * plays the reveal, and Select opens the pop-up only while canSelect is set.
 */
#include "rewards/RewardSlot.h"

#include "platform/Animator.h"
#include "platform/Node.h"
#include "rewards/LuckyBoxManager.h"
#include "progression/TreatWrapper.h"
#include "shell/AudioManager.h"

namespace yr {

void RewardSlot::Setup(RuneEffect newEffect, Tier newTier, LuckyBoxManager* controller,
                       bool disableBackground) {
    // Hidden only on request; ScaleIn shows it again.
    if (disableBackground && background) background->SetActive(false);
    controllerRef = controller;
    effect = newEffect;
    tier = newTier;
    if (wrapper) wrapper->ShowRune(effect, tier);
}

void RewardSlot::ScaleIn() {
    AudioManager::Play("staff", 0.5f);
    if (background) background->SetActive(true);
    if (runeAnimator) runeAnimator->Play("RuneIn");
}

void RewardSlot::Select() {
    if (controllerRef && canSelect) controllerRef->OpenPopup(effect, tier);
}

}  // namespace yr
