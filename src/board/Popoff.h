#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace yr {

class Animator;
class CurrencyController;
class Label;
class Node;
class Scene;

// A slot's floating income label: shows the amount a slot just paid a little below the item,
// with a quiet coin sound, and rises and fades ("Popoff"). One per slot, for the slot's life.
// The node hides itself when the animation is over, so a finished label is never drawn.
class Popoff : public Component {
  public:
    explicit Popoff(const CurrencyController& currency) : currency_(currency) {}

    // Starts a little above the item's centre and rises, so that it never crosses the level
    // badge in the slot's lower right corner, however wide the number.
    static constexpr float kAboveItem = 0.12f;   // world units
    static constexpr float kWidth = 100.0f;      // canvas pixels: within the slot; longer shrinks
    static constexpr double kShowSeconds = 1.0;  // length of the "Popoff" animation

    Animator* animator = nullptr;  // taken from this node when created
    Label* popoffText = nullptr;   // taken from this node when not set

    // The template each slot's label is made from: a canvas node under `parent` with the text,
    // the animator and the pop-off, hidden until it first shows.
    static Popoff* Create(Scene& scene, Node* parent, const std::string& name,
                          const CurrencyController& currency);

    void Awake() override;
    void Update() override;

    // Shows `amount` below the item at `worldPos` and plays the animation from the start.
    void Show(double amount, Vec2 worldPos);

  private:
    const CurrencyController& currency_;
    std::int64_t hideAt_ = 0;  // game ticks
};

}  // namespace yr
