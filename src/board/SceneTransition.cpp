/*
 * Covers a change of smithy with two timed fades run as child routines of the board. The outer
 * routine waits by the clock and stops each fade itself, so the two never write the overlay's
 * opacity at once; without an overlay the switch and its waits still happen.
 */
#include "board/SceneTransition.h"

#include <algorithm>

#include "board/MergeManager.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Time.h"

namespace yr {

inline constexpr float kFadeSeconds = 0.33f;

Routine FadeOpacity(Image* image, float alpha, float seconds) {
    const float from = image->color.a;
    float t = 0.0f;
    // A duration of zero skips the loop, so there is no division by it and the final opacity is
    // set at once.
    while (t < seconds) {
        co_await NextFrame{};
        t += Time::DeltaTime();
        // The cap absorbs the last frame's overshoot: 0.34 of 0.33 seconds counts as 1, not 1.03.
        image->color.a = from + (alpha - from) * std::min(1.0f, t / seconds);
    }
    image->color.a = alpha;
}

Routine SceneTransition(MergeManager* board, int to) {
    Image* overlay = board->View().overlay;
    if (overlay) {
        overlay->GetNode()->SetActive(true);
        overlay->color.a = 0.0f;
    }
    co_await NextFrame{};
    RoutineId fade = 0;
    if (overlay) fade = board->StartRoutine(FadeOpacity(overlay, 1.0f, kFadeSeconds));
    // Waiting 0.17 seconds longer than the fade leaves room for late frames before the smithy
    // changes behind the overlay.
    co_await WaitSeconds(0.5);
    board->StopRoutine(fade);
    board->SelectShop(to, false);
    if (overlay) fade = board->StartRoutine(FadeOpacity(overlay, 0.0f, kFadeSeconds));
    co_await WaitSeconds(kFadeSeconds);
    board->StopRoutine(fade);
    if (overlay) overlay->GetNode()->SetActive(false);
}

}  // namespace yr
