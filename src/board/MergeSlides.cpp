/*
 * Shows merges as ghost pictures gliding from one slot's position to the other's. Play takes the
 * ghosts in turn and starts a slide; Update moves the running ones, hides each on arrival and
 * sleeps once none is left, until the next Play wakes it. slides_ and ghosts are matched by index.
 */
#include "board/MergeSlides.h"

#include <algorithm>

#include "board/CenterToObject.h"
#include "platform/Image.h"
#include "platform/Motion.h"
#include "platform/Node.h"
#include "platform/Time.h"

namespace yr {

void MergeSlides::Play(const std::string& sprite, const CenterToObject& from,
                       const CenterToObject& to) {
    // The merge is already done; with less motion nothing glides to show it.
    if (ghosts.empty() || Motion::Reduced()) return;
    slides_.resize(ghosts.size());
    // With three ghosts, a fourth slide reuses the ghost of the first and cuts it short if it is
    // still gliding.
    const size_t i = next_++ % ghosts.size();
    slides_[i] = {from.GetNode()->position, to.GetNode()->position, 0.0f};
    ghosts[i]->sprite = sprite;
    ghosts[i]->GetNode()->position = slides_[i].from;
    ghosts[i]->GetNode()->SetActive(true);
    Wake();
}

void MergeSlides::Update() {
    for (size_t i = 0; i < slides_.size() && i < ghosts.size(); ++i) {
        Slide& s = slides_[i];
        if (s.t >= 1.0f) continue;
        s.t = std::min(1.0f, s.t + Time::DeltaTime() / kSeconds);
        // Fast at first, slowing towards the end: halfway through the time the ghost has covered
        // 0.75 of the way.
        const float eased = 1 - (1 - s.t) * (1 - s.t);
        ghosts[i]->GetNode()->position = Vec2::Lerp(s.from, s.to, eased);
        if (s.t >= 1.0f) ghosts[i]->GetNode()->SetActive(false);
    }
    // Nothing slides between merges.
    if (Playing() == 0) SleepUntilWoken();
}

int MergeSlides::Playing() const {
    return static_cast<int>(
        std::count_if(slides_.begin(), slides_.end(), [](const Slide& s) { return s.t < 1.0f; }));
}

}  // namespace yr
