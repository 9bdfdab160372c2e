/*
 * Passes one player's clips, mute and volume on to the sound device from Services::Audio(),
 * choosing the effects or the music side by the player's channel.
 */
#include "shell/SoundPlayer.h"

#include "platform/AudioBackend.h"
#include "platform/Services.h"

namespace yr {

void SoundPlayer::Awake() {
    if (channel_ == SoundChannel::Effects)
        Services::Audio().SetSfxMuted(mute_);
    else
        Services::Audio().SetMusicMuted(mute_);
}

void SoundPlayer::Start() {
    if (channel_ == SoundChannel::Music && playOnStart && !clip.empty()) PlayMusic(clip);
}

void SoundPlayer::SetMute(bool mute) {
    mute_ = mute;
    if (channel_ == SoundChannel::Effects)
        Services::Audio().SetSfxMuted(mute);
    else
        Services::Audio().SetMusicMuted(mute);
}

void SoundPlayer::SetVolume(float volume) {
    volume_ = volume;
    // An effects player's volume never reaches the device by itself: PlayOneShot multiplies it in,
    // so 0.5 here and 0.8 there play at 0.4.
    if (channel_ == SoundChannel::Music) Services::Audio().SetMusicVolume(volume);
}

void SoundPlayer::PlayOneShot(const std::string& clipName, float volume, float pitch) {
    Services::Audio().PlayOneShot(clipName, volume * volume_, pitch);
}

void SoundPlayer::PlayMusic(const std::string& clipName) {
    Services::Audio().PlayMusic(clipName, volume_);
}

}  // namespace yr
