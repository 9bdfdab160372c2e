#pragma once
#include <cstddef>
#include <deque>
#include <string>

namespace yr {

// What the audio service needs of a sound device: one-shot clips, a music channel, volume
// and mute. The window build mixes through SDL's audio; tests and scripts record, and a real
// run without a sound device plays into nothing.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void PlayOneShot(const std::string& clip, float volume, float pitch) = 0;
    virtual void PlayMusic(const std::string& clip, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetSfxMuted(bool muted) = 0;
    virtual void SetMusicMuted(bool muted) = 0;
};

// Remembers the latest requests, up to kKept of them (a long run must not grow without end);
// tests read what would have sounded.
class RecordingAudioBackend : public AudioBackend {
  public:
    struct Play {
        std::string clip;
        float volume;
        float pitch;
    };
    static constexpr std::size_t kKept = 1024;
    std::deque<Play> plays;
    std::string music;
    float musicVolume = 1.0f;
    bool sfxMuted = false;
    bool musicMuted = false;

    void PlayOneShot(const std::string& clip, float volume, float pitch) override {
        if (sfxMuted) return;
        plays.push_back({clip, volume, pitch});
        if (plays.size() > kKept) plays.pop_front();
    }
    void PlayMusic(const std::string& clip, float volume) override {
        music = clip;
        musicVolume = volume;
    }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void StopMusic() override { music.clear(); }
    void SetSfxMuted(bool muted) override { sfxMuted = muted; }
    void SetMusicMuted(bool muted) override { musicMuted = muted; }
    int CountOf(const std::string& clipPrefix) const {
        int n = 0;
        for (auto& p : plays) n += p.clip.rfind(clipPrefix, 0) == 0;
        return n;
    }
};

}  // namespace yr
