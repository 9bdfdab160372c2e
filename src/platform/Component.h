#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Routine.h"

namespace yr {

class Node;
class Scene;

// The base of everything that lives on a node: managers, slots, widgets. The scene calls the
// lifecycle hooks; a destroyed component receives nothing more and its routines end with it.
class Component {
  public:
    virtual ~Component();

    virtual void Awake() {}
    virtual void Start() {}
    // Components that do not override this are taken off the per-frame list after one call.
    virtual void Update();
    // True for a component whose Update only keeps what the player sees in step (a hand
    // gliding, a line of text, a pulse, a field following what the player types): while nobody
    // watches the run (Scene::Watched) it is off the per-frame list, and it updates again in
    // the first frame someone does.
    virtual bool ShowsOnly() const { return false; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    Node* GetNode() const { return node_; }
    Scene* GetScene() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    // Awake or Start threw: the component gets no Update, pause or quit from then on.
    bool StartFailed() const { return failed_; }

    // Runs the routine's body at once, up to its first wait; the scene resumes it each frame.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Leaves the per-frame Update until the game clock reaches `gameTicks`, or until Wake: a
    // component waiting for a known moment costs the frames in between nothing.
    static constexpr int64_t kUntilWoken = INT64_MAX;
    void SleepUntil(int64_t gameTicks);
    void SleepUntilWoken() { SleepUntil(kUntilWoken); }
    void Wake();
    bool IsAsleep() const;

    template <class T>
    T* GetComponent() const;

    // Runs when the component is destroyed while its scene goes on (not when the scene ends):
    // whoever was handed it lets go of it there.
    void AddDestroyListener(std::function<void()> listener);
    // Expires when the component's memory goes.
    std::weak_ptr<const void> Life() const { return life_; }

  private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    uint64_t order_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyed_ = false;
    bool updates_ = true;
    bool failed_ = false;
    bool listed_ = false;     // on the scene's per-frame list
    bool showsOnly_ = false;  // ShowsOnly, asked once at Start
    bool parked_ = false;     // waiting for someone to watch
    int64_t wakeAt_ = 0;      // game ticks; asleep while later than the clock
    std::vector<std::function<void()>> destroyListeners_;
    std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

// Sets `slot`, a member of `owner`, to `part`, and empties it again when the part is
// destroyed first: a service handed over at build time is never called after it is gone.
template <class Interface, class Part>
void PlugInto(Interface*& slot, Part* part, const Component& owner) {
    slot = part;
    if (!part) return;
    std::weak_ptr<const void> ownerLife = owner.Life();
    part->AddDestroyListener([&slot, part, ownerLife] {
        if (!ownerLife.expired() && slot == part) slot = nullptr;
    });
}

}  // namespace yr

#include "platform/Node.h"

namespace yr {
template <class T>
T* Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}
}  // namespace yr
