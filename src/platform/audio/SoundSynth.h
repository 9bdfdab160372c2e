#pragma once
#include <string>
#include <vector>

#include "platform/audio/PcmClip.h"

namespace yr {

// Synthesises the game's sounds: the clips "Click", "Close", "merge", "staff", "sword",
// "coin", "newItem", "wheel" and a quiet music loop. Same output on every run.
class SoundSynth {
  public:
    static constexpr int kRate = 22050;

    static const std::vector<std::string>& ClipNames();
    static bool Has(const std::string& clip);
    static PcmClip Clip(const std::string& clip);  // empty for an unknown name
    static PcmClip Music();
    // Plays the clip faster (pitch > 1) or slower; pitch 1 gives it back unchanged.
    static PcmClip Repitch(const PcmClip& clip, float pitch);
};

}  // namespace yr
