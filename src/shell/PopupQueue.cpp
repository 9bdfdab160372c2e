/*
 * Holds back pop-ups until the player is idle, then opens them one at a time in the order they
 * were first requested. Update runs the queue and also takes the guard away once its time is over.
 */
#include "shell/PopupQueue.h"

#include <algorithm>

#include "platform/AdvertOnScreen.h"
#include "platform/BackHandler.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace yr {
namespace {

bool AdvertShowing(Scene& scene) {
    for (Node* n : scene.DrawOrder())
        for (auto& c : n->Components())
            if (auto* ad = dynamic_cast<AdvertOnScreen*>(c.get());
                ad && c->IsActiveAndEnabled() && ad->Showing())
                return true;
    return false;
}

}  // namespace

void PopupQueue::Request(const void* key, std::function<void()> open) {
    // A replaced request keeps its place in the queue; only its function changes.
    auto same = std::find_if(waiting_.begin(), waiting_.end(),
                             [key](const Pending& w) { return w.key == key; });
    if (same != waiting_.end())
        same->open = std::move(open);
    else
        waiting_.push_back({key, std::move(open)});
}

bool PopupQueue::Free() const {
    Scene& scene = *GetScene();
    const double quiet =
        static_cast<double>(Time::GameTicks() - scene.LastInputTicks()) / Time::kTicksPerSecond;
    return quiet >= kQuietSeconds && !scene.Pointer().IsPressed() &&
           !BackHandler::TopmostOpen(scene) && !AdvertShowing(scene);
}

void PopupQueue::Update() {
    if (guard && guard->ActiveSelf() && Time::GameTime() >= guardUntil_) guard->SetActive(false);
    if (waiting_.empty() || !Free()) return;
    // Taken out of the queue before it runs, so that a request made from inside open() is queued
    // as a new one and cannot disturb the function being called.
    std::function<void()> open = std::move(waiting_.front().open);
    waiting_.pop_front();
    open();
    guardUntil_ = Time::GameTime() + kGuardSeconds;
    if (guard) guard->SetActive(true);
}

}  // namespace yr
