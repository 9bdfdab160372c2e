#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace yr {

class Label;
class LayoutGroup;

// The income-per-second label of the top bar: shows "<amount>/second" and pulses gently, growing
// to `scaleTo` and back once every 2 / `speedMult` seconds while it is shown.
class Pulsar : public Component {
  public:
    Label* displayText = nullptr;  // taken from this node when not set
    Vec2 scaleTo{1.1f, 1.1f};      // the scale at the top of the pulse (a flat label has no depth)
    float currentLerp = 0.0f;
    float speedMult = 1.0f;
    LayoutGroup* layoutToRebuild = nullptr;

    void Awake() override;
    void Update() override;
    bool ShowsOnly() const override { return true; }

    // Shows the label (if hidden) with the text followed by "/second".
    void Display(const std::string& text);
};

}  // namespace yr
