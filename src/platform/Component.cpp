/*
 * The component's side of its dealings with node and scene: each call checks the component's own
 * flags first, then hands the work to the scene of its node. Without a node there is no scene, so
 * requests are dropped and lookups give null, an empty name or routine id 0.
 */
#include "platform/Component.h"

#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace yr {

Component::~Component() = default;

void Component::AddDestroyListener(std::function<void()> listener) {
    destroyListeners_.push_back(std::move(listener));
}

// Reached only where a subclass has no override, so clearing the flag here marks the component as
// one that needs no frames.
void Component::Update() {
    updates_ = false;
}

Scene* Component::GetScene() const {
    return node_ ? &node_->GetScene() : nullptr;
}

const std::string& Component::Name() const {
    static const std::string kNone;
    return node_ ? node_->Name() : kNone;
}

// The flag is kept even under an inactive node; the scene hears only of changes that take effect
// now.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    if (!node_ || !node_->ActiveInHierarchy()) return;
    if (enabled)
        node_->GetScene().EnableOne(this);
    else
        node_->GetScene().DisableOne(this);
}

bool Component::IsActiveAndEnabled() const {
    return !destroyed_ && enabled_ && node_ && node_->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (destroyed_ || !node_) return 0;
    return node_->GetScene().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (node_) node_->GetScene().StopRoutine(id);
}

void Component::StopAllRoutines() {
    if (node_) node_->GetScene().StopRoutinesOf(this);
}

// A moment that has already come is ignored, so the component keeps updating.
void Component::SleepUntil(int64_t gameTicks) {
    if (destroyed_ || !node_ || gameTicks <= Time::GameTicks()) return;
    node_->GetScene().Sleep(this, gameTicks);
}

void Component::Wake() {
    if (wakeAt_ == 0 || destroyed_ || !node_) return;
    node_->GetScene().WakeOne(this);
}

bool Component::IsAsleep() const {
    return wakeAt_ > Time::GameTicks();
}

}  // namespace yr
