#pragma once

namespace yr {

// The player's "Reduce motion" switch. It is kept in the preferences, with the sound
// switches: it belongs to the player's eyes, not to a game, so a save moved from elsewhere
// does not change it. The engine's Motion flag follows it.
class ReduceMotionSetting {
  public:
    static constexpr const char* kPrefKey = "reduceMotion";

    // Hands the stored choice (off when there is none) to the engine.
    static void Load();
    static bool On();
    static void Set(bool on);
};

}  // namespace yr
