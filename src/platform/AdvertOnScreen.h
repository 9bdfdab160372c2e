#pragma once

namespace yr {

// How a player can end an advert that is on screen.
enum class AdvertOutcome { Finish, Skip, Fail };

// An advert panel that scripts and tests can resolve as a watching player would (found in
// the scene).
class AdvertOnScreen {
  public:
    virtual ~AdvertOnScreen() = default;
    virtual bool Showing() const = 0;
    // Watched to the end, closed early, or failed to show.
    virtual void Resolve(AdvertOutcome outcome) = 0;
};

}  // namespace yr
