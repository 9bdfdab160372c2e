#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/Log.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/WavFile.h"

namespace yr {
namespace {

Mix_Chunk* Load(const PcmClip& clip) {
    if (clip.samples.empty()) return nullptr;
    std::vector<uint8_t> wav = WavFile::Encode(clip);
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

// The loop in the device's own layout when the device runs at twice the clip's rate in 16-bit
// stereo (as opened): each sample doubled to both sides, with the midpoint to the next between
// (wrapping, since it loops). SDL's general conversion of the whole loop cost some 50 ms of a
// core and held several copies of it at once.
std::vector<int16_t> AtDeviceRate(const PcmClip& clip) {
    const size_t n = clip.samples.size();
    std::vector<int16_t> out(n * 4);
    for (size_t i = 0; i < n; ++i) {
        const int a = clip.samples[i], b = clip.samples[i + 1 < n ? i + 1 : 0];
        const auto mid = static_cast<int16_t>((a + b) / 2);
        out[4 * i] = out[4 * i + 1] = static_cast<int16_t>(a);
        out[4 * i + 2] = out[4 * i + 3] = mid;
    }
    return out;
}

int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 1, 512) != 0) {
        Log::Info(std::string("No audio device (") + SDL_GetError() + "): playing silently");
        return;
    }
    open_ = true;
    Mix_AllocateChannels(16);
    Mix_ReserveChannels(1);  // the music's own
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!open_) return;
    if (musicPcm_.valid()) musicPcm_.wait();
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk);
    if (music_) Mix_FreeChunk(music_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Pitches are rounded to steps of 1/20 so that a random pitch does not make a new clip
// each time it plays.
Mix_Chunk* SdlAudioBackend::Chunk(const std::string& clip, float pitch) {
    if (!SoundSynth::Has(clip)) return nullptr;
    int step = std::clamp(static_cast<int>(std::lround(pitch * 20)), 5, 60);
    std::string key = clip + "@" + std::to_string(step);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    PcmClip pcm = SoundSynth::Clip(clip);
    if (step != 20) pcm = SoundSynth::Repitch(pcm, step / 20.0f);
    Mix_Chunk* chunk = Load(pcm);
    if (chunk) chunks_[key] = chunk;
    return chunk;
}

void SdlAudioBackend::PlayOneShot(const std::string& clip, float volume, float pitch) {
    if (!open_ || sfxMuted_ || volume <= 0.0f) return;
    Mix_Chunk* chunk = Chunk(clip, pitch);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioBackend::PlayMusic(const std::string& /*clip*/, float volume) {
    musicVolume_ = volume;
    wantMusic_ = true;
    StartMusic();
}

// The loop is synthesised only once a frame has been shown, beside the game, so that it
// never holds up the first frame nor takes a core from it.
void SdlAudioBackend::Update() {
    if (open_ && !music_ && !musicPcm_.valid()) {
        int rate = 0, channels = 0;
        Uint16 format = 0;
        const bool s16 = Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS;
        musicPcm_ = std::async(std::launch::async, [s16, rate, channels] {
            PcmClip clip = SoundSynth::Music();
            if (s16 && channels == 2 && rate == 2 * clip.sampleRate) {
                std::vector<int16_t> device = AtDeviceRate(clip);
                clip.samples.swap(device);
                clip.sampleRate = -rate;  // marks samples already in the device's layout
            } else if (s16 && channels == 1 && rate == clip.sampleRate) {
                clip.sampleRate = -rate;
            }
            return clip;
        });
    }
    if (wantMusic_ && !musicPlaying_) StartMusic();
}

void SdlAudioBackend::StartMusic() {
    if (!open_ || musicPlaying_) return;
    if (!music_ && musicPcm_.valid()) {
        if (musicPcm_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        PcmClip clip = musicPcm_.get();
        if (clip.sampleRate < 0) {
            musicSamples_.swap(clip.samples);
            music_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(musicSamples_.data()),
                                       static_cast<Uint32>(musicSamples_.size() * 2));
        } else {
            music_ = Load(clip);
        }
    }
    if (!music_) return;
    Mix_PlayChannel(kMusicChannel, music_, -1);
    musicPlaying_ = true;
    ApplyMusicVolume();
}

void SdlAudioBackend::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    ApplyMusicVolume();
}

void SdlAudioBackend::StopMusic() {
    if (open_ && musicPlaying_) Mix_HaltChannel(kMusicChannel);
    musicPlaying_ = false;
    wantMusic_ = false;
}

void SdlAudioBackend::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    ApplyMusicVolume();
}

void SdlAudioBackend::ApplyMusicVolume() {
    if (open_) Mix_Volume(kMusicChannel, musicMuted_ ? 0 : MixVolume(musicVolume_));
}

}  // namespace yr
