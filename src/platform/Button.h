#pragma once
#include <functional>
#include <vector>

#include "platform/ActionRegistry.h"
#include "platform/Component.h"
#include "platform/PointerHandlers.h"

namespace yr {

// A pressable control: when interactable, a tap runs its bound actions and listeners.
class Button : public Component,
               public ITapHandler,
               public IPointerDownHandler,
               public IPointerUpHandler {
  public:
    bool interactable = true;
    bool focused = false;   // the keyboard's focus (Tab) is on it; drawn with a ring
    bool selected = false;  // the chosen tab: drawn lit though it takes no press
    ActionList onClick;
    std::vector<std::function<void()>> listeners;

    void AddListener(std::function<void()> f) { listeners.push_back(std::move(f)); }
    void RemoveAllListeners() { listeners.clear(); }
    // What a tap does, also callable from code and scripts.
    bool Click();
    bool IsPressed() const { return pressed_; }

    void OnTap(const PointerEvent&) override { Click(); }
    void OnPointerDown(const PointerEvent&) override { pressed_ = interactable; }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }

  private:
    bool pressed_ = false;
};

}  // namespace yr
