#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Singleton.h"
#include "shell/KeySoundPair.h"

namespace yr {

class SoundPlayer;

// The game's one sound service. Effects are played by key, each key at most once per clearing
// period (half a second) so that bursts do not stack; music has its own player. The two mute
// switches live in the platform preferences ("muted", "musicMuted"). Also a temporary mute
// for full-screen adverts and a short music dip for celebrations.
//
// Clip choice and pitch variation draw from the service's own random stream, not the game's,
// so that sounds never shift the game's chances (nor a test's queued values).
class AudioManager : public Component, public SceneInstance<AudioManager> {
  public:
    static constexpr const char* kMutedKey = "muted";
    static constexpr const char* kMusicMutedKey = "musicMuted";

    AudioManager() = default;
    explicit AudioManager(std::vector<KeySoundPair> pairs) : keySoundPairs(std::move(pairs)) {}

    void Awake() override;

    // The entry point of every caller; nothing when there is no audio service in the scene.
    static void Play(const std::string& key, float volume);
    void PlayClip(const std::string& key, float volume);
    void PlayClipSimple(const std::string& key) { PlayClip(key, 1.0f); }

    bool Muted() const { return muted; }
    void SetMuted(bool value);  // also written to the preferences at once
    bool MusicMuted() const { return musicMuted; }
    void SetMusicMuted(bool value);
    // The mute key: silences the sound and the music when either plays, and gives back the
    // ones that played when pressed again (both, when it silenced nothing this start).
    void ToggleMuteAll();

    // Silences both players (true) and gives them back their earlier mute states (false);
    // the switches and the preferences are not touched.
    void TempMute(bool mute);
    // Dips the music: out in a quarter second, silent for `seconds`, back in over one second.
    static void Fade(float seconds);
    void BriefFade(float seconds);
    // Fades the music out over one second.
    void FadeMusic();
    void IsolateSFX();
    void ReEnableSFX();

    // Restarts the stream that picks clips and pitches (tests and reproducible runs).
    void SeedVariation(std::uint64_t seed) { variation_.seed(seed); }

    std::map<std::string, KeySoundPair> clipDictionary;
    std::vector<KeySoundPair> keySoundPairs;
    SoundPlayer* audioSource = nullptr;
    SoundPlayer* musicSource = nullptr;
    std::vector<std::string> playedThisPeriod;
    float clearPeriod = 0.5f;
    float maxMusicVolume = 1.0f;
    bool muted = false;
    bool musicMuted = false;
    bool wasMute = false;
    bool wasMusicMute = false;
    bool wasMuted = false;

  private:
    bool soundBeforeMute_ = true;
    bool musicBeforeMute_ = true;
    Routine ClearPlayedEachPeriod(float period);
    Routine DipMusic(float from, float restore, float seconds);
    Routine FadeMusicOut(float from);
    void StopMusicRoutine();
    float PickPitch(const KeySoundPair& pair);
    static void StoreSwitch(const char* key, bool value);

    std::mt19937_64 variation_{0x5a17c0de};
    RoutineId musicRoutine_ = 0;
    bool dipping_ = false;
    float dipStart_ = 1.0f;
};

}  // namespace yr
