/*
 * Keeps the stored preference and the engine's Motion flag in step: Load copies the first to the
 * second, and Set writes both.
 */
#include "shell/ReduceMotionSetting.h"

#include "platform/Motion.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"

namespace yr {

void ReduceMotionSetting::Load() {
    Motion::SetReduced(Services::Prefs().GetInt(kPrefKey, 0) > 0);
}

bool ReduceMotionSetting::On() {
    return Motion::Reduced();
}

void ReduceMotionSetting::Set(bool on) {
    Motion::SetReduced(on);
    Services::Prefs().SetInt(kPrefKey, on ? 1 : 0);
    Services::Prefs().Save();
}

}  // namespace yr
