#include "platform/Button.h"

namespace yr {

bool Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return false;
    onClick.Invoke();
    // Copy: a listener may replace the listeners.
    auto current = listeners;
    for (auto& f : current) f();
    return true;
}

}  // namespace yr
