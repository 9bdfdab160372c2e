#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/PcmClip.h"

namespace yr {

// The bytes of a RIFF WAVE file holding a clip, for sound libraries that load files.
class WavFile {
  public:
    static std::vector<uint8_t> Encode(const PcmClip& clip);
};

}  // namespace yr
