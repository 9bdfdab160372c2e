/*
 * Keeps the synthesised music in one file between starts. Load tries Read first; when that fails
 * it makes the clip with SoundSynth and hands it to Write for the next start. With an empty folder
 * name nothing is read or written, and the clip is made each time.
 */
#include "platform/sdl/MusicCache.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/AtomicFile.h"
#include "platform/audio/SoundSynth.h"

namespace yr {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[4] = {'Y', 'R', 'M', 'U'};
constexpr const char* kPrefix = "music-";
constexpr const char* kSuffix = ".pcm";

uint64_t Checksum(const std::vector<int16_t>& samples) {
    uint64_t h = 14695981039346656037ull;
    // The cast keeps a negative sample to its 16 bits: -1 goes in as 0xFFFF and not as a 64-bit
    // value full of ones.
    for (int16_t s : samples) h = (h ^ static_cast<uint16_t>(s)) * 1099511628211ull;
    return h;
}

template <class T>
void Put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
bool Take(const std::string& in, size_t& at, T& value) {
    // Needs at to be no larger than the size, or the subtraction wraps round; Read checks the
    // length of the magic before its first call.
    if (in.size() - at < sizeof value) return false;
    std::memcpy(&value, in.data() + at, sizeof value);
    at += sizeof value;
    return true;
}

}  // namespace

std::string MusicCache::Path() const {
    return folder_ + "/" + kPrefix + YARROWEN_SYNTH_KEY + kSuffix;
}

PcmClip MusicCache::Load() const {
    PcmClip clip;
    if (!folder_.empty() && Read(clip)) return clip;
    clip = SoundSynth::Music();
    if (!folder_.empty()) Write(clip);
    return clip;
}

// Magic, rate, count, samples, checksum: anything short, long or changed is made anew.
bool MusicCache::Read(PcmClip& clip) const {
    std::ifstream in(Path(), std::ios::binary | std::ios::ate);
    if (!in) return false;
    // The file was opened at its end, so the position is its size; a failed -1 becomes an empty
    // buffer.
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    size_t at = sizeof kMagic;
    int32_t rate = 0;
    uint32_t count = 0;
    // The size must fit exactly: 1000 samples need 12 bytes of header, 2000 of samples and 8 of
    // checksum, 2020 in all.
    if (bytes.size() < at || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0 ||
        !Take(bytes, at, rate) || !Take(bytes, at, count) || rate <= 0 ||
        bytes.size() != at + count * sizeof(int16_t) + sizeof(uint64_t))
        return false;
    clip.sampleRate = rate;
    clip.samples.resize(count);
    std::memcpy(clip.samples.data(), bytes.data() + at, count * sizeof(int16_t));
    at += count * sizeof(int16_t);
    uint64_t sum = 0;
    // The clip is already filled when the checksum is compared, so on false its content must not
    // be used; Load replaces it.
    return Take(bytes, at, sum) && sum == Checksum(clip.samples);
}

void MusicCache::Write(const PcmClip& clip) const {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // The loops of earlier versions of the game are of no more use.
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        // Both prefix and suffix must match, so other files in the folder stay.
        const std::string name = entry.path().filename().string();
        if (name.rfind(kPrefix, 0) == 0 && name.size() > std::strlen(kSuffix) &&
            name.compare(name.size() - std::strlen(kSuffix), std::string::npos, kSuffix) == 0)
            fs::remove(entry.path(), ec);
    }
    std::string bytes(kMagic, sizeof kMagic);
    Put(bytes, static_cast<int32_t>(clip.sampleRate));
    Put(bytes, static_cast<uint32_t>(clip.samples.size()));
    bytes.append(reinterpret_cast<const char*>(clip.samples.data()),
                 clip.samples.size() * sizeof(int16_t));
    Put(bytes, Checksum(clip.samples));
    AtomicFile::Write(Path(), bytes);
}

}  // namespace yr
