/*
 * Redraws the top bar heart from the hearts a reset would give, on enabling and then at
 * half-second intervals of game time.
 */
#include "progression/HeartProgress.h"

#include <algorithm>

#include "foundation/CurrencyController.h"
#include "platform/Image.h"
#include "platform/Time.h"
#include "progression/SoulGemMenu.h"

namespace yr {

float HeartProgress::Share(double heartsToAdd, double requirement) {
    // Zero, negative or NaN requirements count as met, which also avoids the division. Otherwise
    // 30 hearts of 40 give 0.75, and surplus hearts stay at 1.
    if (!(requirement > 0)) return 1.0f;
    return static_cast<float>(std::clamp(heartsToAdd / requirement, 0.0, 1.0));
}

void HeartProgress::OnEnable() {
    Refresh();
}

void HeartProgress::Update() {
    if (Time::GameTicks() >= refreshAt_) Refresh();
    // Sleeps until the next refresh is due, whether or not this call refreshed.
    SleepUntil(refreshAt_);
}

void HeartProgress::Refresh() {
    refreshAt_ = Time::GameTicks() + Time::SecondsToTicks(0.5);
    const double requirement = menu ? menu->requirement : SoulGemMenu::kRequirement;
    const float share = Share(currency_.GetSoulGemsToAdd(), requirement);
    const bool allowed = share >= 1.0f;
    if (fill) fill->fillAmount = share;
    if (empty) empty->greyed = !allowed;
    if (back) back->greyed = !allowed;
}

}  // namespace yr
