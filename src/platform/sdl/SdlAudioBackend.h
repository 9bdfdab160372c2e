#pragma once
#include <future>
#include <map>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/audio/PcmClip.h"
#include "platform/audio/SoundSynth.h"

struct Mix_Chunk;

namespace yr {

// The sound device through SDL2_mixer: the synthesised clips as one-shots (pitch by
// resampling, cached), the music loop on a channel of its own. When no audio device can
// be opened the game carries on silently after one log line.
class SdlAudioBackend : public AudioBackend {
  public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool Ok() const { return open_; }
    // Once a frame, after it is shown: starts synthesising the music loop (on a thread of its
    // own) and plays it as soon as it is ready.
    void Update();

    void PlayOneShot(const std::string& clip, float volume, float pitch) override;
    void PlayMusic(const std::string& clip, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    void SetSfxMuted(bool muted) override { sfxMuted_ = muted; }
    void SetMusicMuted(bool muted) override;

  private:
    Mix_Chunk* Chunk(const std::string& clip, float pitch);
    void ApplyMusicVolume();
    void StartMusic();

    static constexpr int kMusicChannel = 0;
    // Every clip is synthesised at 22,050 Hz in mono: the device runs so too, which mixes a
    // quarter of the samples of 44,100 Hz stereo and keeps the music loop at 1 MB (23 ms of
    // latency, as before).
    static constexpr int kDeviceRate = SoundSynth::kRate;
    bool open_ = false;
    bool sfxMuted_ = false;
    bool musicMuted_ = false;
    bool musicPlaying_ = false;
    float musicVolume_ = 1.0f;
    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Chunk* music_ = nullptr;
    std::vector<int16_t> musicSamples_;  // the music chunk's own samples, read by the mixer
    std::future<PcmClip> musicPcm_;
    bool wantMusic_ = false;
};

}  // namespace yr
