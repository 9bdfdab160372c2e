#pragma once
#include "platform/Component.h"
#include "board/Rune.h"

namespace yr {

class Animator;
class Image;
class LuckyBoxManager;
class Node;
class Outline;
class TreatWrapper;

// One place on the box screen: a rune revealed with a pop, which can be tapped for its
// pop-up once the whole box is revealed.
class RewardSlot : public Component {
  public:
    void Setup(RuneEffect newEffect, Tier newTier, LuckyBoxManager* controller,
               bool disableBackground);
    void ScaleIn();
    void Select();

    Image* foreground = nullptr;
    Node* background = nullptr;
    Outline* outline = nullptr;
    LuckyBoxManager* controllerRef = nullptr;
    RuneEffect effect = RuneEffect::Earnings;
    Tier tier = Tier::Common;
    Animator* runeAnimator = nullptr;
    TreatWrapper* wrapper = nullptr;
    bool canSelect = false;
};

}  // namespace yr
