/*
 * Each update takes the last switch that is on and greys the stars after it; with none on, chosen
 * stays -1 and every star is greyed.
 */
#include "telemetry/StarRating.h"

#include "platform/Image.h"
#include "platform/Toggle.h"

namespace yr {

void StarRating::Update() {
    int chosen = -1;
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i] && toggles[i]->IsOn()) chosen = static_cast<int>(i);
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->greyed = static_cast<int>(i) > chosen;
}

}  // namespace yr
