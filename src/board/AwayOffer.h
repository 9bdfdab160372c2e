#pragma once

namespace yr {

// What the board hands on when the player comes back: the gold earned while away, offered on
// the away screen. The away screen's handler plugs in here.
class AwayOffer {
  public:
    virtual ~AwayOffer() = default;
    // True while nothing may be offered (a prestige reset is running).
    virtual bool Withheld() const = 0;
    virtual void OpenMenu(double gold) = 0;
};

}  // namespace yr
