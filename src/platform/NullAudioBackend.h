#pragma once
#include <string>

#include "platform/AudioBackend.h"

namespace yr {

// Plays nothing: a real session on a machine without a sound card, which must not keep every
// request as a recording would.
class NullAudioBackend : public AudioBackend {
  public:
    void PlayOneShot(const std::string&, float, float) override {}
    void PlayMusic(const std::string&, float) override {}
    void SetMusicVolume(float) override {}
    void StopMusic() override {}
    void SetSfxMuted(bool) override {}
    void SetMusicMuted(bool) override {}
};

}  // namespace yr
