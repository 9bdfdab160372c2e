#pragma once

namespace yr {

class TweenRegistry;

// The game's Animator states as tweens:
//   "Open"   screens rise a little and fade in        "Close"  they sink and fade out
//   "Popoff" rises and fades                           "Flash"  a short swell
//   "NewItemObject" / "NewItemUI" bounce in
class GameTweens {
  public:
    static void Register(TweenRegistry& registry);
};

}  // namespace yr
