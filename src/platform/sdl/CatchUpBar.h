#pragma once

namespace yr {

class GameWindow;
class TextCache;

// Shown in place of the game while the time a minimised game missed is played through and
// that takes longer than a glance: "Catching up" and a bar of how far it is.
class CatchUpBar {
  public:
    static void Draw(GameWindow& window, TextCache& texts, double shareDone);
};

}  // namespace yr
