#pragma once
#include <string>

#include "platform/audio/PcmClip.h"

namespace yr {

// The synthesised music loop kept in the data folder: making it costs about 40 ms of a core
// on every start, reading it back about one. The file is named after the synthesiser's own
// source, so a game whose music changed makes it anew (and removes the old file).
class MusicCache {
  public:
    explicit MusicCache(std::string folder) : folder_(std::move(folder)) {}
    // The cached loop when it is whole, else a new one (kept for the next start).
    PcmClip Load() const;

  private:
    std::string Path() const;
    bool Read(PcmClip& clip) const;
    void Write(const PcmClip& clip) const;

    std::string folder_;
};

}  // namespace yr
