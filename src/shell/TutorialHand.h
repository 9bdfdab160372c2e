#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Singleton.h"
#include "platform/Vec2.h"

namespace yr {

class ItemPairSource;
class Label;
class Node;

// The tutorial's pointing hand: while shown, it drags from one item of the first equal pair
// on the board onto the other, over and over, under a short text. Showing what is shown and
// hiding what is hidden change nothing.
class TutorialHand : public Component, public SceneInstance<TutorialHand> {
  public:
    static constexpr double kCycleSeconds = 1.8;

    void Awake() override { RegisterInstance(this); }
    void Update() override;
    bool ShowsOnly() const override { return true; }

    void Show(const std::string& text);
    void Hide();
    bool IsShown() const;

    Node* hand = nullptr;  // the picture, a child of this node
    Label* text = nullptr;
    const ItemPairSource* board = nullptr;  // nothing to point at without one

  private:
    // The canvas places of the first two equal items on the board; false when none.
    bool FindPair(Vec2& from, Vec2& to) const;
};

}  // namespace yr
