#pragma once
#include "platform/AudioBackend.h"

namespace yr {

// The sound of a game playing through time it missed: the music as it is, no one-shots (an
// hour of coins and merges in a fraction of a second would all sound at once).
class CatchUpAudio : public AudioBackend {
  public:
    explicit CatchUpAudio(AudioBackend& real) : real_(real) {}

    void PlayOneShot(const std::string&, float, float) override {}
    void PlayMusic(const std::string& clip, float volume) override {
        real_.PlayMusic(clip, volume);
    }
    void SetMusicVolume(float volume) override { real_.SetMusicVolume(volume); }
    void StopMusic() override { real_.StopMusic(); }
    void SetSfxMuted(bool muted) override { real_.SetSfxMuted(muted); }
    void SetMusicMuted(bool muted) override { real_.SetMusicMuted(muted); }

  private:
    AudioBackend& real_;
};

}  // namespace yr
