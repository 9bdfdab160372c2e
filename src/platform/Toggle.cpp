/*
 * Notifies the listeners when the switch state really changes.
 */
#include "platform/Toggle.h"

namespace yr {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    // A copy, so that a listener may edit the list meanwhile.
    auto current = onValueChanged;
    for (auto& f : current) f(on);
}

}  // namespace yr
