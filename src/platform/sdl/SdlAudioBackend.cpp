/*
 * Mixes one music loop and a fixed set of one-shot voices into a mono 16-bit stream that SDL's
 * audio thread pulls through Mix. The game's side prepares samples outside the audio lock and
 * takes it just to swap a voice or change a volume, so the callback is held up briefly. Music
 * takes a longer path: PlayMusic records the wish, Update starts the synthesis on another thread,
 * and StartMusic collects the result in a later frame. OpenDevice has to succeed before anything
 * is synthesised or heard.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include "platform/sdl/MusicCache.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/Log.h"
#include "platform/Threads.h"

namespace yr {
namespace {

// Maps 0..1 to the 0..256 scale that MixInto divides by, so 0.5 becomes 128 and full volume leaves
// a sample unchanged. Values outside the range are clamped.
int Volume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f));
}

}  // namespace

SdlAudioBackend::SdlAudioBackend(std::string musicFolder) : musicFolder_(std::move(musicFolder)) {}

void SdlAudioBackend::OpenDevice() {
    if (device_ || triedDevice_) return;
    // Set before the attempt, so a failure is remembered and later calls neither retry nor log
    // again.
    triedDevice_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No audio device (") + SDL_GetError() + "): playing silently");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kDeviceRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;  // 46 ms: a tap's sound keeps up, and the mixer wakes half as often
    want.callback = &SdlAudioBackend::Mix;
    want.userdata = this;
    // The null and the 0 after want allow no changes to the format, so SDL converts for the
    // hardware and MixInto can count on mono 16-bit samples at kDeviceRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        Log::Info(std::string("No audio device (") + SDL_GetError() + "): playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused; the callback begins to run from here.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (musicPcm_.valid()) musicPcm_.wait();
    if (!device_) return;
    // Closing stops the callback, which uses the voices and sum_, so it must come before those
    // members are destroyed. The subsystem is shut down here only if the device opened, since
    // OpenDevice already did so on failure.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Mix(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudioBackend*>(self)->MixInto(reinterpret_cast<int16_t*>(stream),
                                                 bytes / static_cast<int>(sizeof(int16_t)));
}

// Runs on SDL's audio thread with the device lock held. Voices are summed in 32 bits and clamped
// once at the end: two samples of 20000 give 40000, which is written as 32767 instead of wrapping
// round to a negative value.
void SdlAudioBackend::MixInto(int16_t* out, int count) {
    sum_.assign(static_cast<size_t>(count), 0);
    auto add = [this, count](Voice& voice, bool loop) {
        if (!voice.samples || voice.samples->empty()) return;
        const std::vector<int16_t>& s = *voice.samples;
        for (int i = 0; i < count; ++i) {
            if (voice.at >= s.size()) {
                if (!loop) {
                    // An empty pointer is what marks a voice free for PlayOneShot. clips_ still
                    // holds the samples, so letting go of them here frees no memory on the audio
                    // thread.
                    voice.samples.reset();
                    return;
                }
                voice.at = 0;
            }
            sum_[static_cast<size_t>(i)] += s[voice.at++] * voice.volume / 256;
        }
    };
    add(music_, true);
    for (Voice& voice : voices_) add(voice, false);
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<int16_t>(std::clamp(sum_[static_cast<size_t>(i)], -32768, 32767));
}

// Pitches are rounded to steps of 1/20 so that a random pitch does not make a new clip
// each time it plays.
SdlAudioBackend::Samples SdlAudioBackend::Clip(const std::string& clip, float pitch) {
    if (!SoundSynth::Has(clip)) return nullptr;
    // Pitch 1.0 is step 20 and plays the clip as synthesised. 1.07 gives 21.4, rounded to 21, so
    // it is played at 1.05 and shares the key ending "@21". The clamp limits pitch to 0.25..3 and
    // so the number of cached versions per clip to 56.
    int step = std::clamp(static_cast<int>(std::lround(pitch * 20)), 5, 60);
    std::string key = clip + "@" + std::to_string(step);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    PcmClip pcm = SoundSynth::Clip(clip);
    if (step != 20) pcm = SoundSynth::Repitch(pcm, step / 20.0f);
    if (pcm.samples.empty()) return nullptr;
    auto samples = std::make_shared<const std::vector<int16_t>>(std::move(pcm.samples));
    clips_[key] = samples;
    return samples;
}

void SdlAudioBackend::PlayOneShot(const std::string& clip, float volume, float pitch) {
    if (!device_ || sfxMuted_ || volume <= 0.0f) return;
    // Done before the lock is taken, because a first use synthesises and perhaps resamples the
    // clip, and the callback would have to wait for that.
    Samples samples = Clip(clip, pitch);
    if (!samples) return;
    SDL_LockAudioDevice(device_);
    // A free voice, else the one that has played longest.
    Voice* pick = &voices_[0];
    // With every voice busy the one with the largest position is replaced: of positions 900, 4000
    // and 1200, the second gives way.
    for (Voice& voice : voices_) {
        if (!voice.samples) {
            pick = &voice;
            break;
        }
        if (voice.at > pick->at) pick = &voice;
    }
    *pick = Voice{std::move(samples), 0, Volume(volume)};
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::PlayMusic(const std::string& /*clip*/, float volume) {
    musicVolume_ = volume;
    // Keeps the request alive when the device or the samples are not ready yet; Update then tries
    // again each frame until the music plays.
    wantMusic_ = true;
    StartMusic();
}

// The loop is synthesised only once a frame has been shown, beside the game, so that it
// never holds up the first frame nor takes a core from it.
void SdlAudioBackend::Update() {
    // valid() is true from the start of the synthesis until StartMusic takes the result, and
    // musicSamples_ is set from then on, so the two tests together let the work start only once.
    if (device_ && !musicSamples_ && !musicPcm_.valid())
        musicPcm_ = RunBeside([folder = musicFolder_] { return MusicCache(folder).Load(); });
    if (wantMusic_ && !musicPlaying_) StartMusic();
}

void SdlAudioBackend::StartMusic() {
    if (!device_ || musicPlaying_) return;
    if (!musicSamples_ && musicPcm_.valid()) {
        // A wait of zero only polls, so the frame never blocks on the synthesis.
        if (musicPcm_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        PcmClip clip = musicPcm_.get();
        // Set even when the clip came out empty, which stops Update from synthesising again; the
        // check below then leaves the music silent.
        musicSamples_ = std::make_shared<const std::vector<int16_t>>(std::move(clip.samples));
    }
    if (!musicSamples_ || musicSamples_->empty()) return;
    SDL_LockAudioDevice(device_);
    music_ = Voice{musicSamples_, 0, musicMuted_ ? 0 : Volume(musicVolume_)};
    SDL_UnlockAudioDevice(device_);
    musicPlaying_ = true;
}

void SdlAudioBackend::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    ApplyMusicVolume();
}

void SdlAudioBackend::StopMusic() {
    if (device_ && musicPlaying_) {
        SDL_LockAudioDevice(device_);
        music_.samples.reset();
        SDL_UnlockAudioDevice(device_);
    }
    musicPlaying_ = false;
    // Without this the next Update would start the loop again. musicSamples_ is kept, so a later
    // PlayMusic starts at once from the beginning.
    wantMusic_ = false;
}

void SdlAudioBackend::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    ApplyMusicVolume();
}

// Muting sets the voice's volume to zero but MixInto keeps advancing it, so unmuting resumes
// further along the loop. With no device the fields alone change, and StartMusic reads them when
// it builds the voice.
void SdlAudioBackend::ApplyMusicVolume() {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    music_.volume = musicMuted_ ? 0 : Volume(musicVolume_);
    SDL_UnlockAudioDevice(device_);
}

}  // namespace yr
