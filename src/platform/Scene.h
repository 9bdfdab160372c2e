#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/PointerInput.h"
#include "platform/Routine.h"

namespace yr {

class Camera;

// Owns the nodes of the running game and drives their components: lifecycle calls in
// creation order, one Update per frame, the routine scheduler, pause and quit.
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene that single-instance lookups search.
    static Scene* Current() { return current_; }

    Node* CreateNode(std::string name, Node* parent = nullptr);
    void Destroy(Node* node);
    void Destroy(Component* component);

    // Ends building: Awake (and OnEnable) on everything created so far, in creation order.
    // Components added after this are awoken at once.
    void Awaken();
    bool IsAwake() const { return awake_; }

    // One frame: advance time, Start what is new, Update all, resume routines, sweep.
    void Tick(int64_t deltaTicks);
    void StepFixed(int frames = 1);

    // Whether someone watches the run: not in a headless fast-forward, nor while missed time is
    // played through. Components that only show things wait meanwhile.
    static bool Watched() { return watched_; }
    static void SetWatched(bool watched) { watched_ = watched; }

    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // Pause first, so that whatever a pause writes is written, then quit.
    void Quit();
    bool HasQuit() const { return quit_; }

    // Destroys every root not marked persistent (a scene reload).
    void DestroyNonPersistent();

    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindAllObjectsOfType() const;
    Node* FindNode(const std::string& name) const;  // first by name, inactive included

    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
    // Active nodes back to front, the order in which they are drawn.
    std::vector<Node*> DrawOrder() const;
    Camera* MainCamera() const;
    PointerInput& Pointer() { return pointer_; }
    // When a touch, a pointer move or a key last came, in game ticks (0 before any): pop-ups
    // the game opens by itself wait for a quiet moment.
    void NoteInput();
    int64_t LastInputTicks() const { return lastInputTicks_; }

    // Bumped whenever a node is shown, hidden or destroyed (for cached activity).
    uint64_t ActiveVersion() const { return activeVersion_; }
    void ActiveChanged() { ++activeVersion_; }
    // Bumped, across all scenes, whenever a component is added or destroyed: a search that
    // found nothing stays valid until it changes.
    static uint64_t StructureVersion() { return structureVersion_; }

    // Used by components.
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    size_t RunningRoutines() const;

  private:
    friend class Node;
    friend class Component;
    void Register(Component* c);
    void AwakeOne(Component* c);
    void EnableOne(Component* c);
    void DisableOne(Component* c);
    void MarkDestroyed(Node* node);
    void MarkDestroyed(Component* c);
    void StartPending();
    void Sleep(Component* c, int64_t wakeAt);
    void WakeOne(Component* c);
    void WakeDue();
    void List(Component* c);
    void Park(Component* c);
    void Unpark();
    void UpdateAll();
    bool IsUpdating(const Component* c) const;
    void RunRoutines();
    int64_t NextRoutineDue() const;
    bool Resume(RoutineTask& task);
    void Sweep();
    void SweepNodes(std::vector<std::unique_ptr<Node>>& nodes);
    template <class F>
    void Walk(F&& visit) const;

    static inline Scene* current_ = nullptr;
    static inline uint64_t structureVersion_ = 1;
    static inline bool watched_ = true;
    uint64_t activeVersion_ = 1;
    mutable Camera* camera_ = nullptr;
    mutable uint64_t cameraVersion_ = 0;
    mutable size_t lastDrawOrderSize_ = 0;  // the draw order is built anew each frame
    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<Component*> components_;  // creation order
    std::vector<Component*> updating_;    // those that may still have an Update, in order
    std::vector<Component*> toStart_;     // enabled since the last frame, not started yet
    struct Sleeper {
        int64_t wakeAt;
        Component* component;
        // A type rather than a function, so that the heap's comparisons are inlined.
        struct WakesLater {
            bool operator()(const Sleeper& a, const Sleeper& b) const {
                return a.wakeAt > b.wakeAt;
            }
        };
    };
    std::vector<Sleeper> sleepers_;   // a min-heap by wakeAt; stale entries are skipped
    std::vector<Component*> parked_;  // off the list until someone watches
    // While Update runs: the position on the per-frame list and where this frame's pass ends.
    bool inPass_ = false;
    size_t cursor_ = 0;
    size_t passEnd_ = 0;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    // Until this game tick every routine waits for a later one, so no pass over them is due;
    // a routine started since asks for a pass.
    int64_t routinesIdleUntil_ = 0;
    bool routineStarted_ = false;
    PointerInput pointer_;
    int64_t lastInputTicks_ = 0;
    uint64_t nextOrder_ = 1;
    RoutineId nextRoutine_ = 1;
    bool awake_ = false;
    bool paused_ = false;
    bool quit_ = false;
    bool needsSweep_ = false;
    bool tearingDown_ = false;
};

template <class F>
void Scene::Walk(F&& visit) const {
    std::vector<const Node*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        if (n->IsDestroyed()) continue;
        if (!visit(n)) return;
        auto& kids = n->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
    }
}

template <class T>
T* Scene::FindObjectOfType() const {
    T* found = nullptr;
    Walk([&](const Node* n) {
        for (auto& c : n->Components()) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found = t;
                return false;
            }
        }
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> Scene::FindAllObjectsOfType() const {
    std::vector<T*> found;
    Walk([&](const Node* n) {
        for (auto& c : n->Components()) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return true;
    });
    return found;
}

}  // namespace yr
