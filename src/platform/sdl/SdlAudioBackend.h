#pragma once
#include <SDL.h>

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/audio/PcmClip.h"
#include "platform/audio/SoundSynth.h"

namespace yr {

// The sound device through SDL's own audio: the synthesised clips are mixed here, one-shots
// (pitch by resampling, cached) over the music loop, so no mixer library and none of its
// codecs load with the game. The device opens once the first frame is shown (a sound asked
// for before then is not heard); when none can be opened the game carries on silently after
// one log line.
class SdlAudioBackend : public AudioBackend {
  public:
    // `musicFolder` keeps the synthesised music loop between starts ("": made every time).
    explicit SdlAudioBackend(std::string musicFolder = "");
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void OpenDevice();
    bool Ok() const { return device_ != 0; }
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
    using Samples = std::shared_ptr<const std::vector<int16_t>>;
    struct Voice {
        Samples samples;
        size_t at = 0;
        int volume = 0;  // of 256
    };
    static constexpr int kVoices = 15;
    // Every clip is synthesised at 22,050 Hz in mono and the device is opened so; SDL converts
    // when the hardware wants another layout.
    static constexpr int kDeviceRate = SoundSynth::kRate;

    static void Mix(void* self, Uint8* stream, int bytes);
    void MixInto(int16_t* out, int count);
    Samples Clip(const std::string& clip, float pitch);
    void StartMusic();
    void ApplyMusicVolume();

    SDL_AudioDeviceID device_ = 0;
    bool triedDevice_ = false;
    bool sfxMuted_ = false;
    bool musicMuted_ = false;
    bool musicPlaying_ = false;
    bool wantMusic_ = false;
    float musicVolume_ = 1.0f;
    std::map<std::string, Samples> clips_;
    Samples musicSamples_;
    std::string musicFolder_;
    std::future<PcmClip> musicPcm_;
    // Read and written by the device's thread under SDL's audio lock.
    Voice voices_[kVoices];
    Voice music_;
    std::vector<int32_t> sum_;
};

}  // namespace yr
