#pragma once

namespace yr {

class TweenRegistry;

// The boost button's moves: sliding in when a boost is on offer (and bobbing while it waits
// for the player), and sliding back out to the edge of the canvas.
class BoostTweens {
  public:
    static constexpr float kSlide = 110.0f;  // pixels to the right when out of sight
    static void Register(TweenRegistry& registry);
};

}  // namespace yr
