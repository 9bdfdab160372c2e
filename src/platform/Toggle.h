#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/PointerHandlers.h"

namespace yr {

// An on/off switch; a tap flips it and tells the listeners.
class Toggle : public Component, public ITapHandler {
  public:
    bool interactable = true;
    // False when the game draws the state itself (a star of a rating lit or dim).
    bool drawnAsSwitch = true;
    std::vector<std::function<void(bool)>> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    void OnTap(const PointerEvent&) override {
        if (interactable) SetIsOn(!isOn_);
    }

  private:
    bool isOn_ = false;
};

}  // namespace yr
