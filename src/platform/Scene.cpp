/*
 * Owns the node tree and moves components through raw-pointer lists: waiting for Start, updated
 * each frame, asleep until a tick, or parked while nobody watches. Tick advances the time, then
 * starts, updates, resumes routines and sweeps, in that order. Flags on the component decide
 * whether it runs; the lists are corrected later, so callbacks may hide, wake or destroy
 * components mid-frame. Destroying marks objects and runs their callbacks at once, while memory is
 * freed in Sweep, after the raw pointers to it are gone.
 */
#include "platform/Scene.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace yr {
namespace {

// Keeps one component's exception from ending the frame for the others. Awake and Start use the
// false result to mark the component failed; the other callers ignore it, so an Update that throws
// is logged and called again next frame. An exception not derived from std::exception passes
// through.
template <class F>
bool Guarded(Component* c, const char* what, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + c->Name() + " failed: " + e.what());
        return false;
    }
}

// A component that did not get through Awake or Start holds a half-made state; a pause or a
// quit would store it over the saved one, so it takes no further part in the run.
void LogLeftOut(Component* c) {
    Log::Error(c->Name() + " is left out of this run because its start failed; it saves nothing");
}

}  // namespace

Scene::Scene() : pointer_(*this) {
    current_ = this;
    ++structureVersion_;
}

void Scene::NoteInput() {
    lastInputTicks_ = Time::GameTicks();
}

// Marks components destroyed before anything is freed and runs no OnDisable or OnDestroy.
Scene::~Scene() {
    tearingDown_ = true;
    ++structureVersion_;
    for (Component* c : components_) c->destroyed_ = true;
    for (auto& t : tasks_) {
        // A coroutine handle does not free its frame, so each one still held is destroyed by hand,
        // while the nodes and components its locals may refer to still exist.
        if (t->top) t->top.destroy();
    }
    tasks_.clear();
    roots_.clear();
    components_.clear();
    updating_.clear();
    sleepers_.clear();
    parked_.clear();
    toStart_.clear();
    // A scene built later may already have become the current one; that one stays.
    if (current_ == this) current_ = nullptr;
}

// The parent, or the scene for a root, owns the node. The returned pointer holds until the sweep
// that follows the node's destruction.
Node* Scene::CreateNode(std::string name, Node* parent) {
    auto node = std::make_unique<Node>(*this, std::move(name), parent);
    Node* raw = node.get();
    if (parent)
        parent->children_.push_back(std::move(node));
    else
        roots_.push_back(std::move(node));
    return raw;
}

// Numbers rise with each registration, so components_ is in creation order and List can sort by
// order_.
void Scene::Register(Component* c) {
    ++structureVersion_;
    c->order_ = nextOrder_++;
    components_.push_back(c);
    if (awake_) {
        AwakeOne(c);
        EnableOne(c);
    }
}

void Scene::AwakeOne(Component* c) {
    if (c->awoken_ || c->destroyed_) return;
    // Set before the call, so that Awake is not run a second time if the component is reached
    // again from inside it.
    c->awoken_ = true;
    if (!Guarded(c, "Awake", [c] { c->Awake(); })) {
        c->failed_ = true;
        LogLeftOut(c);
    }
}

// enabledCalled_ pairs each OnEnable with one OnDisable, so calling this again on an enabled
// component does nothing.
void Scene::EnableOne(Component* c) {
    if (!c->awoken_ || c->destroyed_ || c->failed_ || c->enabledCalled_ || !c->IsActiveAndEnabled())
        return;
    c->enabledCalled_ = true;
    // Back from being hidden or disabled: on the per-frame list again.
    if (!c->started_)
        toStart_.push_back(c);
    else if (!c->listed_ && c->updates_)
        List(c);
    Guarded(c, "OnEnable", [c] { c->OnEnable(); });
}

// Leaves the per-frame list alone: the next pass of UpdateAll skips the component and drops it.
void Scene::DisableOne(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    Guarded(c, "OnDisable", [c] { c->OnDisable(); });
}

void Scene::Awaken() {
    awake_ = true;
    // Awake may create components, which Register appends to this vector, so the loop goes by
    // index and reads the size anew. Those were already awoken by Register, and the flags make the
    // second visit harmless.
    for (size_t i = 0; i < components_.size(); ++i) {
        AwakeOne(components_[i]);
        EnableOne(components_[i]);
    }
}

void Scene::Tick(int64_t deltaTicks) {
    if (quit_) return;
    Time::BeginFrame(deltaTicks);
    StartPending();
    UpdateAll();
    RunRoutines();
    Sweep();
}

// Only components enabled since the last frame can be due their Start.
void Scene::StartPending() {
    std::vector<Component*> due;
    // The queue is emptied first: what a Start enables lands in the fresh queue and starts next
    // frame. A component that is inactive now leaves the queue and comes back through EnableOne.
    due.swap(toStart_);
    for (Component* c : due) {
        if (c->started_ || c->destroyed_ || !c->awoken_ || c->failed_ || !c->IsActiveAndEnabled())
            continue;
        // Marked started and listed before Start runs, so being hidden and shown again inside
        // Start neither queues nor lists it twice. If Start throws, failed_ takes it off the list
        // in the next pass.
        c->started_ = true;
        c->showsOnly_ = c->ShowsOnly();
        List(c);
        if (!Guarded(c, "Start", [c] { c->Start(); })) {
            c->failed_ = true;
            LogLeftOut(c);
        }
    }
}

// Keeps the per-frame list in creation order. A component listed during the pass runs in it
// when it comes later in that order, as it would have had it never left.
void Scene::List(Component* c) {
    // With orders 2, 5 and 9 on the list, order 7 goes in at index 2, before 9.
    auto at = std::lower_bound(updating_.begin(), updating_.end(), c,
                               [](Component* a, Component* b) { return a->order_ < b->order_; });
    size_t index = static_cast<size_t>(at - updating_.begin());
    updating_.insert(at, c);
    c->listed_ = true;
    if (!inPass_) return;
    ++passEnd_;
    // An insertion at or before the cursor pushes the running component one place on. With the
    // cursor at 4 and an insertion at 2, the running one now stands at 5; without this step it
    // would update twice.
    if (index <= cursor_) ++cursor_;
}

// An earlier entry for the same component stays in the heap; wakeAt_ tells which one counts.
void Scene::Sleep(Component* c, int64_t wakeAt) {
    c->wakeAt_ = wakeAt;
    sleepers_.push_back({wakeAt, c});
    std::push_heap(sleepers_.begin(), sleepers_.end(), Sleeper::WakesLater{});
}

void Scene::WakeOne(Component* c) {
    // Zero means awake, and it also makes the entry still in the heap stale. A component woken
    // before the pass dropped it is still listed and is not added again.
    c->wakeAt_ = 0;
    if (!c->listed_ && c->started_ && c->updates_) List(c);
}

void Scene::WakeDue() {
    const int64_t now = Time::GameTicks();
    while (!sleepers_.empty() && sleepers_.front().wakeAt <= now) {
        std::pop_heap(sleepers_.begin(), sleepers_.end(), Sleeper::WakesLater{});
        Sleeper due = sleepers_.back();
        sleepers_.pop_back();
        // Woken early, or put to sleep again since: this entry no longer stands.
        if (due.component->wakeAt_ != due.wakeAt) continue;
        WakeOne(due.component);
    }
}

// IsActiveAndEnabled with the node's cached activity read in place: it is asked of every
// component on the list every frame.
bool Scene::IsUpdating(const Component* c) const {
    if (c->destroyed_ || !c->enabled_) return false;
    const Node* node = c->node_;
    if (!node) return false;
    // The cached answer counts only while its version matches. Every ActiveChanged and every
    // destroyed node raises activeVersion_, which outdates the caches of all nodes at once.
    if (node->activeCacheVersion_ == activeVersion_) return node->activeCache_;
    return node->ActiveInHierarchy();
}

void Scene::UpdateAll() {
    // Waking and unparking come before the end of the pass is taken, so those components update in
    // this same frame.
    WakeDue();
    if (watched_ && !parked_.empty()) Unpark();
    const int64_t now = Time::GameTicks();
    bool dropSome = false;
    inPass_ = true;
    passEnd_ = updating_.size();
    // Nothing is erased during the pass, since that would shift components under the cursor;
    // dropSome asks for one clean-up afterwards. List moves cursor_ and passEnd_ when an Update
    // adds to the list.
    for (cursor_ = 0; cursor_ < passEnd_ && cursor_ < updating_.size(); ++cursor_) {
        Component* c = updating_[cursor_];
        if (c->wakeAt_ > now) {
            dropSome = true;
            continue;
        }
        if (c->showsOnly_ && !watched_) {
            Park(c);
            dropSome = true;
            continue;
        }
        // Hidden or disabled, it leaves the list until it is enabled again.
        if (c->failed_ || !IsUpdating(c)) {
            dropSome = true;
            continue;
        }
        Guarded(c, "Update", [c] { c->Update(); });
        dropSome = dropSome || !c->updates_ || c->wakeAt_ > now;
    }
    inPass_ = false;
    if (!dropSome) return;
    // Asks each component's present state instead of recording who was skipped: one skipped early
    // in the pass may have been woken or enabled by a later Update and then stays. Clearing
    // listed_ lets List take a dropped one back.
    std::erase_if(updating_, [this, now](Component* c) {
        bool leaves =
            !c->updates_ || c->wakeAt_ > now || c->parked_ || c->failed_ || !IsUpdating(c);
        if (leaves) c->listed_ = false;
        return leaves;
    });
}

void Scene::Park(Component* c) {
    if (c->parked_) return;
    c->parked_ = true;
    parked_.push_back(c);
}

// Someone watches again: what waited for it is back on the list, in creation order.
void Scene::Unpark() {
    std::vector<Component*> waiting;
    waiting.swap(parked_);
    for (Component* c : waiting) {
        // Cleared before listing, or the clean-up after the pass would drop it again. One that was
        // hidden and shown meanwhile may already be listed.
        c->parked_ = false;
        if (!c->destroyed_ && !c->listed_ && c->started_ && c->updates_) List(c);
    }
}

void Scene::StepFixed(int frames) {
    for (int i = 0; i < frames && !quit_; ++i) Tick(Time::kFixedStepTicks);
}

// Every call informs the active components, even when the state is unchanged. The count is taken
// first, so components created by a handler are not told; the second bound covers a list that
// shrinks meanwhile. The flag itself does not stop Tick.
void Scene::SetPaused(bool paused) {
    paused_ = paused;
    size_t count = components_.size();
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c->awoken_ || c->failed_ || !c->IsActiveAndEnabled()) continue;
        Guarded(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
}

void Scene::Quit() {
    if (quit_) return;
    SetPaused(true);
    size_t count = components_.size();
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c->awoken_ || c->failed_ || !c->IsActiveAndEnabled()) continue;
        Guarded(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    }
    // Set last, so HasQuit is still false while the handlers run; from here on Tick does nothing.
    quit_ = true;
}

// The node stays in memory until the next sweep, so pointers to it can still be read for the rest
// of the frame. Null and repeated calls are ignored.
void Scene::Destroy(Node* node) {
    if (!node || node->destroyed_) return;
    MarkDestroyed(node);
    needsSweep_ = true;
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    MarkDestroyed(component);
    needsSweep_ = true;
}

// Children go before their parent, so a component's OnDestroy still finds the nodes above it
// unmarked when the destruction began there.
void Scene::MarkDestroyed(Node* node) {
    for (auto& child : node->children_) MarkDestroyed(child.get());
    for (auto& c : node->components_) MarkDestroyed(c.get());
    node->destroyed_ = true;
    ++activeVersion_;
}

// OnDisable, OnDestroy and the listeners run while destroyed_ is still false. The structure
// version rises after the flag is set, so a search made from then on skips this component, and its
// routines are stopped last.
void Scene::MarkDestroyed(Component* c) {
    if (c->destroyed_) return;
    DisableOne(c);
    if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    for (auto& listener : c->destroyListeners_) listener();
    c->destroyListeners_.clear();
    c->destroyed_ = true;
    ++structureVersion_;
    StopRoutinesOf(c);
}

// Only the flag on a root counts; a persistent node below another root goes with that root.
// Sweeping here frees the nodes before the call returns.
void Scene::DestroyNonPersistent() {
    for (auto& root : roots_) {
        if (!root->persistent) Destroy(root.get());
    }
    Sweep();
}

void Scene::Sweep() {
    if (!needsSweep_) return;
    needsSweep_ = false;
    // The raw lists are cleaned before SweepNodes frees the components, because these tests read
    // destroyed_ from the component itself.
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(updating_, [](Component* c) { return c->destroyed_; });
    std::erase_if(sleepers_, [](const Sleeper& s) { return s.component->destroyed_; });
    // Erasing from the middle breaks the heap order that WakeDue relies on, so the heap is
    // rebuilt.
    std::make_heap(sleepers_.begin(), sleepers_.end(), Sleeper::WakesLater{});
    std::erase_if(toStart_, [](Component* c) { return c->destroyed_; });
    std::erase_if(parked_, [](Component* c) { return c->destroyed_; });
    SweepNodes(roots_);
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return !t->top; });
}

// A destroyed node takes its whole subtree with it, so pointer_ is told to forget every node below
// it before the memory goes. A live node loses its destroyed components and is searched further
// down.
void Scene::SweepNodes(std::vector<std::unique_ptr<Node>>& nodes) {
    for (auto& n : nodes) {
        if (n->destroyed_) {
            std::vector<Node*> stack{n.get()};
            while (!stack.empty()) {
                Node* x = stack.back();
                stack.pop_back();
                pointer_.Forget(x);
                for (auto& k : x->children_) stack.push_back(k.get());
            }
            continue;
        }
        std::erase_if(n->components_,
                      [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
        SweepNodes(n->children_);
    }
    std::erase_if(nodes, [](const std::unique_ptr<Node>& n) { return n->destroyed_; });
}

// Returning false from the visitor ends the walk at the first match; the result is null when there
// is none. Parents are visited before their children.
Node* Scene::FindNode(const std::string& name) const {
    const Node* found = nullptr;
    Walk([&](const Node* n) {
        if (n->Name() != name) return true;
        found = n;
        return false;
    });
    return const_cast<Node*>(found);
}

namespace {
bool Shown(const std::unique_ptr<Node>& n) {
    return !n->IsDestroyed() && n->ActiveSelf();
}

// Puts each node before its children, and compares z among siblings only. With A at z 5 holding a
// child at z 0, and B a sibling of A at z 1, the order is B, A, child. A hidden node leaves out
// its whole subtree.
void CollectDrawOrder(const std::vector<std::unique_ptr<Node>>& nodes, std::vector<Node*>& out) {
    // Children mostly stand in their z order already: then no sorted copy is needed.
    bool ordered = true;
    const Node* last = nullptr;
    for (auto& n : nodes) {
        if (!Shown(n)) continue;
        if (last && n->z < last->z) {
            ordered = false;
            break;
        }
        last = n.get();
    }
    if (ordered) {
        for (auto& n : nodes) {
            if (!Shown(n)) continue;
            out.push_back(n.get());
            CollectDrawOrder(n->Children(), out);
        }
        return;
    }
    std::vector<Node*> sorted;
    for (auto& n : nodes) {
        if (Shown(n)) sorted.push_back(n.get());
    }
    // Stable, so that siblings with equal z keep the order in which they were added, as on the
    // path without sorting.
    std::stable_sort(sorted.begin(), sorted.end(), [](Node* a, Node* b) { return a->z < b->z; });
    for (Node* n : sorted) {
        out.push_back(n);
        CollectDrawOrder(n->Children(), out);
    }
}
}  // namespace

std::vector<Node*> Scene::DrawOrder() const {
    std::vector<Node*> out;
    // The last size is just a hint for the capacity; a wrong one costs a reallocation or some
    // spare room.
    out.reserve(lastDrawOrderSize_);
    CollectDrawOrder(roots_, out);
    lastDrawOrderSize_ = out.size();
    return out;
}

Camera* Scene::MainCamera() const {
    // A search that found no camera is cached too, until a component is added or destroyed.
    // cameraVersion_ starts at 0 and the structure version at 1, so the first call searches.
    if (cameraVersion_ != structureVersion_) {
        camera_ = FindObjectOfType<Camera>();
        cameraVersion_ = structureVersion_;
    }
    return camera_;
}

// Takes over the coroutine and runs it at once up to its first wait, so it may have ended by the
// time the id is returned. An empty routine gives 0, an id no task has.
RoutineId Scene::StartRoutine(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    auto task = std::make_unique<RoutineTask>();
    RoutineTask* t = task.get();
    t->id = nextRoutine_++;
    t->owner = owner;
    t->top = handle;
    t->leaf = handle;
    handle.promise().task = t;
    // Stored before the first Resume, so that StopRoutine can find it from inside. Growth of the
    // vector does not move the task, so t stays valid.
    tasks_.push_back(std::move(task));
    routineStarted_ = true;
    RoutineId id = t->id;
    Resume(*t);
    return id;
}

// Runs the task up to its next wait and returns true when it has ended. The old wait is cleared
// first so that the coroutine can set a new one.
bool Scene::Resume(RoutineTask& task) {
    task.wait = RoutineTask::Wait::None;
    task.predicate = nullptr;
    Routine::Handle leaf = task.leaf;
    // While this is set, StopRoutine only asks for the end: destroying a coroutine that is not
    // suspended is undefined behaviour.
    task.running = true;
    leaf.resume();
    task.running = false;
    if (!task.finished && !task.cancelAfterResume) return false;
    if (auto error = task.top.promise().exception) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error("A routine of " + (task.owner ? task.owner->Name() : std::string("?")) +
                       " ended with an error: " + e.what());
        } catch (...) {
            Log::Error("A routine ended with an unknown error");
        }
    }
    task.top.destroy();
    task.top = {};
    needsSweep_ = true;
    return true;
}

void Scene::RunRoutines() {
    if (!routineStarted_ && Time::GameTicks() < routinesIdleUntil_) return;
    // Cleared before the pass, so a routine started during it asks for a pass in the next frame.
    routineStarted_ = false;
    size_t count = tasks_.size();
    int64_t frame = Time::FrameCount();
    for (size_t i = 0; i < count && i < tasks_.size(); ++i) {
        RoutineTask* t = tasks_[i].get();
        if (!t->top || t->finished) continue;
        // With waitFrame 12, the routine is first looked at in frame 13.
        if (t->waitFrame >= frame) continue;
        bool ready = false;
        switch (t->wait) {
            case RoutineTask::Wait::None:
            case RoutineTask::Wait::Frame:
                ready = true;
                break;
            case RoutineTask::Wait::Ticks:
                ready = Time::GameTicks() >= t->wakeTicks;
                break;
            case RoutineTask::Wait::Predicate: {
                // A condition that throws ends its own routine and leaves the others running. The
                // test of top after the switch keeps the destroyed one from being resumed.
                try {
                    ready = t->predicate && t->predicate();
                } catch (const std::exception& e) {
                    Log::Error(std::string("A routine's wait condition failed: ") + e.what());
                    t->top.destroy();
                    t->top = {};
                    needsSweep_ = true;
                }
                break;
            }
        }
        if (ready && t->top) Resume(*t);
    }
    routinesIdleUntil_ = NextRoutineDue();
}

// The earliest game tick at which a routine may go on; now when one waits for a frame or a
// condition.
int64_t Scene::NextRoutineDue() const {
    // Waits until ticks 900 and 700 give 700. With no routine left the result is INT64_MAX, so
    // passes are skipped until one is started.
    int64_t due = INT64_MAX;
    for (const auto& t : tasks_) {
        if (!t->top || t->finished) continue;
        if (t->wait != RoutineTask::Wait::Ticks) return Time::GameTicks();
        due = std::min(due, t->wakeTicks);
    }
    return due;
}

// Frees a suspended routine at once, but its emptied task stays in tasks_ until Sweep, so a loop
// over the tasks is not disturbed. Unknown or ended ids do nothing.
void Scene::StopRoutine(RoutineId id) {
    for (auto& t : tasks_) {
        if (t->id != id || !t->top) continue;
        if (t->running) {
            t->cancelAfterResume = true;
            return;
        }
        t->top.destroy();
        t->top = {};
        needsSweep_ = true;
    }
}

void Scene::StopRoutinesOf(const Component* owner) {
    // Goes through StopRoutine because a routine may destroy its own owner; it then runs on to its
    // next suspension before it is freed.
    for (auto& t : tasks_) {
        if (t->owner == owner && t->top) StopRoutine(t->id);
    }
}

size_t Scene::RunningRoutines() const {
    // Ended tasks wait in tasks_ for the sweep, so the size of the vector would count too many.
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                             [](auto& t) { return t->top && !t->finished; }));
}

}  // namespace yr
