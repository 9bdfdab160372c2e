/*
 * Builds short effects and a music loop from tones and filtered noise, with no sound files. A
 * maker creates a Mix of fixed length, adds its voices to the shared float buffer, may add an
 * echo, and ends with ToClip, which scales the sum to a chosen peak. Echo copies what is already
 * in the buffer, so it has to follow the voices it should repeat. Clip finds a maker by name and
 * synthesises afresh on each call, Music fills its own Mix, and Repitch resamples a finished clip.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace yr {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// A buffer of float samples that voices are mixed into, then turned into 16-bit PCM.
class Mix {
  public:
    explicit Mix(double seconds) : buf_(static_cast<size_t>(seconds * SoundSynth::kRate), 0.0f) {}

    // A tone from f0 to f1 (exponential glide) with an attack and exponential decay.
    // `shape` 0 is a sine, 1 a soft square, 2 a triangle.
    void Tone(double start, double length, double f0, double f1, double amp, double decay,
              int shape = 0, double attack = 0.004) {
        size_t a = Index(start), n = static_cast<size_t>(length * SoundSynth::kRate);
        double phase = 0, f = f0, fall = 1.0;
        // The ratio for one sample: multiplied n times it takes f0 to f1, so neither may be zero.
        // The max avoids dividing by zero when the tone is shorter than one sample.
        const double glide = std::pow(f1 / f0, 1.0 / std::max<size_t>(n, 1));
        // Multiplying by this once a sample gives exp(-decay * t) without calling exp in the loop.
        // A decay of 60 leaves about 5 % after 0.05 s, since exp(-3) is 0.05.
        const double fallStep = std::exp(-decay / SoundSynth::kRate);
        // A voice that runs past the end of the buffer is cut there, so the Mix has to be long
        // enough for the fade-outs.
        for (size_t i = 0; i < n && a + i < buf_.size(); ++i) {
            double t = static_cast<double>(i) / SoundSynth::kRate;
            // The phase is summed step by step because the frequency changes; computing it from f
            // * t would make the wave jump during a glide.
            phase += kTwoPi * f / SoundSynth::kRate;
            f *= glide;
            double env = std::min(1.0, t / attack) * fall;
            fall *= fallStep;
            env *= std::min(1.0, (length - t) / 0.01);  // no click at the end
            buf_[a + i] += static_cast<float>(amp * env * Wave(phase, shape));
        }
    }
    // Noise through a one-pole low-pass whose cut-off glides from c0 to c1 (0 … 1).
    void Noise(double start, double length, double c0, double c1, double amp, double decay) {
        size_t a = Index(start), n = static_cast<size_t>(length * SoundSynth::kRate);
        double low = 0;
        for (size_t i = 0; i < n && a + i < buf_.size(); ++i) {
            double t = static_cast<double>(i) / SoundSynth::kRate;
            double k = c0 + (c1 - c0) * (t / length);
            // Moves the filtered value a fraction k towards the new noise sample: near 1 it
            // follows the noise and sounds bright, near 0 it changes slowly and sounds dull.
            low += k * (NextNoise() - low);
            // Rise and fade-out take 10 ms each, so a burst of 0.02 s, as in Click, has no level
            // part between them.
            double env =
                std::min(1.0, t / 0.01) * std::exp(-t * decay) * std::min(1.0, (length - t) / 0.01);
            buf_[a + i] += static_cast<float>(amp * env * low);
        }
    }
    // Adds a delayed, quieter copy (a small room).
    void Echo(double delay, double gain) {
        size_t d = Index(delay);
        // Runs from the end to the start so that buf_[i - d] is still the dry sample; going
        // forwards would echo the echoes. The last i is d, and a delay longer than the buffer
        // changes nothing.
        for (size_t i = buf_.size(); i-- > d;) buf_[i] += static_cast<float>(gain) * buf_[i - d];
    }
    PcmClip ToClip(double peak) const {
        // A tiny floor instead of zero, so that a silent buffer gives zeros and not a division by
        // zero.
        float maxAbs = 1e-6f;
        for (float s : buf_) maxAbs = std::max(maxAbs, std::fabs(s));
        PcmClip clip;
        clip.sampleRate = SoundSynth::kRate;
        clip.samples.reserve(buf_.size());
        // Because of this scaling the amplitudes of the voices matter only relative to each other.
        // With a peak of 0.6 the loudest sample becomes about 19660; a peak above 1 would not fit
        // in 16 bits.
        double g = peak * 32767.0 / maxAbs;
        for (float s : buf_) clip.samples.push_back(static_cast<int16_t>(std::lround(s * g)));
        return clip;
    }
    size_t Size() const { return buf_.size(); }

  private:
    static double Wave(double phase, int shape) {
        if (shape == 2) {  // triangle, straight from the phase
            double t = phase / kTwoPi;
            t -= std::floor(t);
            // Goes from -1 at the start of a cycle to 1 in the middle and back. Unlike the sine it
            // doesn't start at zero, so it relies on the attack for a smooth start.
            return 1.0 - 4.0 * std::fabs(t - 0.5);
        }
        double s = std::sin(phase);
        // tanh flattens the tops of the sine; the loudest value is about 0.8.
        if (shape == 1) return std::tanh(3.0 * s) * 0.8;
        return s;
    }
    // A linear congruential generator that relies on unsigned wrap-around. The low 8 bits, the
    // least random ones, are dropped, and the other 24 are scaled to -1 up to just below 1. The
    // seed is a member with a fixed start, so a sound gets the same noise each time it is made.
    double NextNoise() {
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<double>(seed_ >> 8) / (1 << 23) - 1.0;
    }
    size_t Index(double seconds) const { return static_cast<size_t>(seconds * SoundSynth::kRate); }
    std::vector<float> buf_;
    uint32_t seed_ = 12345;
};

// Equal temperament: 12 semitones double the frequency, so Note(3) is about 523 Hz and Note(15)
// about 1047 Hz.
double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

PcmClip Click() {
    Mix m(0.06);
    m.Tone(0, 0.05, 1400, 900, 1.0, 60);
    m.Noise(0, 0.02, 0.6, 0.2, 0.3, 120);
    return m.ToClip(0.6);
}

PcmClip Close() {
    Mix m(0.2);
    m.Tone(0, 0.08, 700, 640, 0.8, 25, 2);
    m.Tone(0.07, 0.12, 470, 420, 0.8, 25, 2);
    return m.ToClip(0.6);
}

PcmClip Merge() {
    Mix m(0.7);
    // Four partials struck together, whose uneven ratios (1318 / 523 is about 2.5) give a
    // bell-like ring; each sinks by half a percent.
    for (auto [f, a] : {std::pair{523.0, 1.0}, {1318.0, 0.5}, {2093.0, 0.35}, {2960.0, 0.2}})
        m.Tone(0, 0.65, f, f * 0.995, a, 7);
    m.Noise(0, 0.05, 0.9, 0.3, 0.4, 60);
    m.Tone(0.08, 0.3, Note(15), Note(15), 0.25, 10);
    m.Tone(0.14, 0.3, Note(19), Note(19), 0.25, 10);
    return m.ToClip(0.75);
}

PcmClip Staff() {
    Mix m(0.6);
    // Each voice starts 30 ms after the one before, at a multiple of the first one's pitch, and
    // all rise by the same ratio, so they stay in harmony.
    for (int k = 0; k < 3; ++k)
        m.Tone(0.03 * k, 0.4, 420.0 * (k + 1), 1250.0 * (k + 1), 0.5 / (k + 1), 5);
    m.Echo(0.09, 0.35);
    return m.ToClip(0.6);
}

PcmClip Sword() {
    Mix m(0.35);
    m.Noise(0, 0.22, 0.05, 0.5, 1.0, 8);
    m.Tone(0.05, 0.28, 3100, 2900, 0.25, 14);
    return m.ToClip(0.6);
}

PcmClip Coin() {
    Mix m(0.35);
    m.Tone(0, 0.08, 988, 988, 0.7, 20, 1);
    // Starts 10 ms before the first note ends, so the two overlap while that one fades.
    m.Tone(0.07, 0.26, 1319, 1319, 0.7, 12, 1);
    return m.ToClip(0.55);
}

PcmClip NewItem() {
    Mix m(1.0);
    const int notes[] = {3, 7, 10, 15};  // C5 E5 G5 C6
    // Later notes are shorter: the last runs from 0.3 to 0.75 s, which leaves room for its echo.
    for (int i = 0; i < 4; ++i)
        m.Tone(0.1 * i, 0.6 - 0.05 * i, Note(notes[i]), Note(notes[i]), 0.6, 5, 2);
    m.Tone(0.3, 0.65, Note(22), Note(22), 0.2, 4);
    m.Echo(0.12, 0.3);
    return m.ToClip(0.7);
}

PcmClip Wheel() {
    Mix m(0.04);
    m.Tone(0, 0.03, 1800, 1500, 0.8, 120);
    m.Noise(0, 0.015, 0.8, 0.4, 0.5, 200);
    return m.ToClip(0.5);
}

using Maker = std::function<PcmClip()>;
// Built on first use, so it doesn't depend on the order in which static objects are set up. The
// keys are case-sensitive.
const std::map<std::string, Maker>& Makers() {
    static const std::map<std::string, Maker> makers{
        {"Click", Click}, {"Close", Close}, {"merge", Merge},     {"staff", Staff},
        {"sword", Sword}, {"coin", Coin},   {"newItem", NewItem}, {"wheel", Wheel}};
    return makers;
}

}  // namespace

const std::vector<std::string>& SoundSynth::ClipNames() {
    // Repeats the keys of Makers by hand, in a fixed order; a new clip has to be added in both
    // places.
    static const std::vector<std::string> names{"Click", "Close", "merge",   "staff",
                                                "sword", "coin",  "newItem", "wheel"};
    return names;
}

bool SoundSynth::Has(const std::string& clip) {
    return Makers().count(clip) > 0;
}

PcmClip SoundSynth::Clip(const std::string& clip) {
    auto it = Makers().find(clip);
    return it == Makers().end() ? PcmClip{} : it->second();
}

// Four bars each of A minor, F, C and G at 84 beats a minute: a soft pad, a low pluck on
// every beat and a pentatonic line, quiet enough to sit under the effects.
PcmClip SoundSynth::Music() {
    // A beat lasts about 0.714 s, so the 8 bars take about 22.9 s. The chord changes with each
    // bar, and the four chords are played twice.
    const double beat = 60.0 / 84.0;
    const int bars = 8;
    Mix m(bars * 4 * beat);
    const int chords[4][3] = {{0, 3, 7}, {-4, 0, 3}, {-9, -5, -2}, {-2, 2, 5}};  // from A4
    const int melody[] = {12, 10, 7, 10, 5, 7, 3, 5, 7, 10, 12, 15, 12, 10, 7, 5};
    for (int bar = 0; bar < bars; ++bar) {
        const int* chord = chords[bar % 4];
        double t0 = bar * 4 * beat;
        // The pad sounds an octave below the table and swells over 0.6 s, much slower than the
        // default attack.
        for (int k = 0; k < 3; ++k)
            m.Tone(t0, 4 * beat, Note(chord[k] - 12), Note(chord[k] - 12), 0.18, 0.4, 2, 0.6);
        for (int b = 0; b < 4; ++b)
            m.Tone(t0 + b * beat, beat, Note(chord[0] - 24), Note(chord[0] - 24), 0.3, 4, 2);
        for (int h = 0; h < 2; ++h) {
            // Two notes a bar over 8 bars use each of the 16 entries once: bar 3 with h = 1 takes
            // entry 7. Changing the number of bars or notes shifts the melody against the chords.
            int note = melody[(bar * 2 + h) % 16];
            m.Tone(t0 + (h * 2 + 0.5) * beat, 1.4 * beat, Note(note), Note(note), 0.12, 3);
        }
    }
    return m.ToClip(0.3);
}

PcmClip SoundSynth::Repitch(const PcmClip& clip, float pitch) {
    // A pitch of zero or less can't be divided by below, so the clip comes back as it is.
    if (pitch <= 0.0f || std::fabs(pitch - 1.0f) < 1e-3f || clip.samples.empty()) return clip;
    PcmClip out;
    out.sampleRate = clip.sampleRate;
    size_t n = static_cast<size_t>(clip.samples.size() / pitch);
    out.samples.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // Reads between samples by linear interpolation: at pitch 1.5, output 3 reads position
        // 4.5, halfway between samples 4 and 5. The sample rate stays the same, so length and
        // pitch change together.
        double src = i * static_cast<double>(pitch);
        size_t j = static_cast<size_t>(src);
        double f = src - j;
        // The clamps keep the last reads inside the clip: 100 samples at pitch 0.5 end at position
        // 99.5, where j + 1 would be 100.
        int16_t a = clip.samples[std::min(j, clip.samples.size() - 1)];
        int16_t b = clip.samples[std::min(j + 1, clip.samples.size() - 1)];
        out.samples.push_back(static_cast<int16_t>(std::lround(a + (b - a) * f)));
    }
    return out;
}

}  // namespace yr
