#pragma once
#include <cstdint>
#include <string>

namespace yr {

class Scene;

// What a front end needs from a running game: its scene, stepping it, and the moments the
// player leaves, comes back and quits. The app's session implements it, so the window can
// run the game without knowing which game it runs.
class GameHost {
  public:
    virtual ~GameHost() = default;

    virtual void Start() = 0;  // builds the scene; before anything else
    virtual Scene& GetScene() = 0;
    virtual void Step(int frames) = 0;  // that many fixed steps
    // One frame that advances time by this much; a fresh scene the game asked for (erasing
    // progress) replaces the scene here, so the scene may change with every call.
    virtual void Tick(int64_t deltaTicks) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Quit() = 0;  // pauses, quits and writes what must be kept
    // Why the player's progress cannot be saved, naming where; empty while saves go through.
    virtual std::string SaveProblem() { return {}; }

    // The window was minimised or hidden, and comes back. A game that pauses then counts the
    // time as away; one that plays on is paused all the same (nothing runs while minimised)
    // but keeps its moment, and plays the time missed through in PlayMissed after the return.
    virtual void Minimise() { Pause(); }
    virtual void Unminimise() { Resume(); }
    // Plays at most this many fixed steps of the time missed while minimised; returns the share
    // of it played so far, 1 once nothing is left.
    virtual double PlayMissed(int frames) {
        (void)frames;
        return 1.0;
    }
};

}  // namespace yr
