#pragma once

namespace yr {

// The prestige screen. For now only its flag: true while a prestige reset runs, so that the
// board's return routine and the away screen hold back their offers during it.
class SoulGemMenu {
  public:
    static inline bool resetting = false;
};

}  // namespace yr
