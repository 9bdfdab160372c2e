/*
 * Plays keyed sound effects through one player and dips or fades the music on another. The static
 * entry points look up the scene's instance and do nothing without one. Awake restores the stored
 * switches and fills the dictionary that PlayClip searches, so no sound can be found before it has
 * run. Dips and fades run as routines over many frames; musicRoutine_ holds the current one, which
 * is stopped before another starts so that two never write the volume together.
 */
#include "shell/AudioManager.h"

#include <algorithm>

#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/Vec2.h"
#include "shell/SoundPlayer.h"

namespace yr {

void AudioManager::Awake() {
    RegisterInstance(this);
    PreferenceStore& prefs = Services::Prefs();
    // A switch that was never stored keeps its field's default.
    if (prefs.HasKey(kMutedKey)) SetMuted(prefs.GetInt(kMutedKey) > 0);
    if (prefs.HasKey(kMusicMutedKey)) SetMusicMuted(prefs.GetInt(kMusicMutedKey) > 0);
    clipDictionary.clear();
    // emplace keeps the first entry when two pairs share a key.
    for (const KeySoundPair& pair : keySoundPairs) clipDictionary.emplace(pair.key, pair);
    StartRoutine(ClearPlayedEachPeriod(clearPeriod));
}

void AudioManager::Play(const std::string& key, float volume) {
    if (AudioManager* audio = Instance()) audio->PlayClip(key, volume);
}

void AudioManager::PlayClip(const std::string& key, float volume) {
    // The key is recorded only after a sound has played, so a call that finds no clip or player
    // does not use up the period.
    if (std::find(playedThisPeriod.begin(), playedThisPeriod.end(), key) != playedThisPeriod.end())
        return;
    auto it = clipDictionary.find(key);
    if (!audioSource || it == clipDictionary.end() || it->second.clips.empty()) return;
    const auto& clips = it->second.clips;
    size_t index = 0;
    // A single clip draws nothing from the random stream; three clips draw an index from 0 to 2.
    if (clips.size() >= 2) {
        index = std::uniform_int_distribution<size_t>(0, clips.size() - 1)(variation_);
    }
    audioSource->PlayOneShot(clips[index], volume, PickPitch(it->second));
    playedThisPeriod.push_back(key);
}

// The range may be given in either order: {1.2, 0.8} draws between 0.8 and 1.2. Equal bounds give
// that pitch without a draw, or 1 when it is not positive.
float AudioManager::PickPitch(const KeySoundPair& pair) {
    float low = std::min(pair.pitchRange[0], pair.pitchRange[1]);
    float high = std::max(pair.pitchRange[0], pair.pitchRange[1]);
    if (!(low < high)) return low > 0 ? low : 1.0f;
    return std::uniform_real_distribution<float>(low, high)(variation_);
}

void AudioManager::SetMuted(bool value) {
    muted = value;
    if (audioSource) audioSource->SetMute(value);
    StoreSwitch(kMutedKey, value);
}

void AudioManager::SetMusicMuted(bool value) {
    musicMuted = value;
    if (musicSource) musicSource->SetMute(value);
    StoreSwitch(kMusicMutedKey, value);
}

// With sound on and music muted, the first press stores true and false and mutes both; the second
// unmutes the sound and leaves the music muted.
void AudioManager::ToggleMuteAll() {
    if (!muted || !musicMuted) {
        soundBeforeMute_ = !muted;
        musicBeforeMute_ = !musicMuted;
        SetMuted(true);
        SetMusicMuted(true);
        return;
    }
    SetMuted(!soundBeforeMute_);
    SetMusicMuted(!musicBeforeMute_);
}

void AudioManager::StoreSwitch(const char* key, bool value) {
    PreferenceStore& prefs = Services::Prefs();
    prefs.SetInt(key, value ? 1 : 0);
    prefs.Save();
}

void AudioManager::TempMute(bool mute) {
    if (mute) {
        // Taken from the switch, not the player, so muting twice in a row still stores the right
        // state.
        wasMute = muted;
        if (audioSource) audioSource->SetMute(true);
        wasMusicMute = musicMuted;
        if (musicSource) musicSource->SetMute(true);
    } else {
        if (audioSource) audioSource->SetMute(wasMute);
        if (musicSource) musicSource->SetMute(wasMusicMute);
    }
}

void AudioManager::Fade(float seconds) {
    if (AudioManager* audio = Instance()) audio->BriefFade(seconds);
}

void AudioManager::BriefFade(float seconds) {
    if (!musicSource) return;
    // A dip that starts during another comes back to the volume from before the first.
    float restore = dipping_ ? dipStart_ : musicSource->Volume();
    float from = musicSource->Volume();
    // Stopping clears dipping_, so the volume to restore is read before this and the flag is set
    // again after it.
    StopMusicRoutine();
    dipping_ = true;
    dipStart_ = restore;
    musicRoutine_ = StartRoutine(DipMusic(from, restore, seconds));
}

void AudioManager::FadeMusic() {
    if (!musicSource) return;
    StopMusicRoutine();
    maxMusicVolume = musicSource->Volume();
    musicRoutine_ = StartRoutine(FadeMusicOut(maxMusicVolume));
}

void AudioManager::IsolateSFX() {
    if (!audioSource) return;
    wasMuted = audioSource->Mute();
    audioSource->SetMute(true);
}

void AudioManager::ReEnableSFX() {
    if (audioSource) audioSource->SetMute(wasMuted);
}

void AudioManager::StopMusicRoutine() {
    if (musicRoutine_ != 0) StopRoutine(musicRoutine_);
    musicRoutine_ = 0;
    dipping_ = false;
}

Routine AudioManager::ClearPlayedEachPeriod(float period) {
    for (;;) {
        co_await WaitSeconds(period);
        playedThisPeriod.clear();
    }
}

Routine AudioManager::DipMusic(float from, float restore, float seconds) {
    for (float t = 0.0f; t < 1.0f;) {
        // Four units a second end the loop in a quarter second; frames of 0.1 s give 0.4, 0.8 and
        // 1.2, the last clamped to 1.
        t += Time::DeltaTime() * 4.0f;
        musicSource->SetVolume(Lerp(from, 0.0f, Clamp01(t)));
        co_await NextFrame{};
    }
    musicSource->SetVolume(0.0f);
    co_await WaitSeconds(seconds);
    for (float t = 0.0f; t < 1.0f;) {
        t += Time::DeltaTime();
        musicSource->SetVolume(Lerp(0.0f, restore, Clamp01(t)));
        co_await NextFrame{};
    }
    musicSource->SetVolume(restore);
    // From here the next dip reads its restore volume from the player again.
    dipping_ = false;
    musicRoutine_ = 0;
}

Routine AudioManager::FadeMusicOut(float from) {
    for (float t = 0.0f; t < 1.0f;) {
        t += Time::DeltaTime();
        musicSource->SetVolume(from * (1.0f - Clamp01(t)));
        co_await NextFrame{};
    }
    musicSource->SetVolume(0.0f);
    musicRoutine_ = 0;
}

}  // namespace yr
