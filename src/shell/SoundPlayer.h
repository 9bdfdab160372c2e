#pragma once

#include <string>

#include "platform/Component.h"

namespace yr {

enum class SoundChannel { Effects, Music };

// A sound player of the scene: the one-shot effect channel or the music channel of the sound
// device, with its own volume and mute. A muted effect player still "plays", silently.
class SoundPlayer : public Component {
  public:
    explicit SoundPlayer(SoundChannel channel = SoundChannel::Effects) : channel_(channel) {}

    void Awake() override;
    void Start() override;

    SoundChannel Channel() const { return channel_; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    // Effects: one clip at volume × the player's volume.
    void PlayOneShot(const std::string& clip, float volume, float pitch = 1.0f);
    // Music: starts the clip on the music channel at the player's volume.
    void PlayMusic(const std::string& clip);

    // The music a music player starts with.
    std::string clip;
    bool playOnStart = false;

  private:
    SoundChannel channel_;
    bool mute_ = false;
    float volume_ = 1.0f;
};

}  // namespace yr
