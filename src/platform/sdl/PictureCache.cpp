/*
 * Keeps painted pictures on disk between starts, one file per key, in a folder named after the
 * version. The constructor picks that folder and trims it or starts it afresh; Store writes a
 * picture plain or packed, and Load tells the two apart by their magic and checks key, size and
 * checksum before handing out pixels. Lists of first-frame keys lie in the same folder. An empty
 * folder_ means the cache is off, and the methods that read or write files then do nothing.
 */
#include "platform/sdl/PictureCache.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <zlib.h>

namespace yr {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[4] = {'Y', 'R', 'P', 'C'};
// A packed picture: the same header and key, then the pixels' length packed and the packed
// bytes; the checksum is the unpacked pixels'.
constexpr char kPackedMagic[4] = {'Y', 'R', 'P', 'Z'};
constexpr const char* kPrefix = "pictures-";
// Limits for reading a key list, so that a damaged one can't ask for endless memory.
constexpr size_t kMaxFirstFrameKeys = 256;
constexpr size_t kMaxKeyBytes = 4096;

// Only names the files. Two keys could share a hash, which is why the key itself is stored in the
// file and compared on loading.
uint64_t Fnv(const void* data, size_t n, uint64_t h = 14695981039346656037ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Word by word: cheap enough for a whole wall, and any torn write shows.
uint64_t Checksum(const uint8_t* data, size_t n) {
    // b adds up the running values of a, so the order of the words counts as well: words 1 and 2
    // leave b at 6, words 2 and 1 leave it at 7.
    uint64_t a = 1, b = 0;
    for (size_t i = 0; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, data + i, 8);
        a += w;
        b += a;
    }
    return a ^ (b * 0x9E3779B97F4A7C15ull);
}

// Written and read as raw bytes, so the order and width of these fields are the file format.
struct Header {
    char magic[4];
    uint32_t width, height, keyBytes;
};

// The fastest level: the pictures' large even areas pack about tenfold even so, and
// unpacking is the part a start waits for.
std::vector<uint8_t> Packed(const std::vector<uint8_t>& bytes) {
    // The buffer starts at the largest size packing could need and is cut to the real one
    // afterwards. An empty result tells Store to write the picture plain.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), 1) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

bool ReadPacked(std::istream& in, uint8_t* data, size_t bytes) {
    uint64_t packedBytes = 0;
    // A length beyond what packing could produce is turned down before memory is taken for it.
    if (!in.read(reinterpret_cast<char*>(&packedBytes), sizeof packedBytes) || packedBytes == 0 ||
        packedBytes > compressBound(static_cast<uLong>(bytes)))
        return false;
    std::vector<uint8_t> packed(packedBytes);
    if (!in.read(reinterpret_cast<char*>(packed.data()), static_cast<std::streamsize>(packedBytes)))
        return false;
    // Goes in as the room there is and comes back as the bytes unpacked; fewer than the picture
    // needs is a failure.
    uLongf size = static_cast<uLongf>(bytes);
    return uncompress(data, &size, packed.data(), static_cast<uLong>(packedBytes)) == Z_OK &&
           size == bytes;
}

}  // namespace

PictureCache::PictureCache(const std::string& dataDir, const std::string& version,
                           uintmax_t maxBytes, Packing packing)
    : packing_(packing) {
    if (dataDir.empty()) return;
    folder_ = dataDir + "/" + kPrefix + version;
    std::error_code ec;
    // A folder for this version is kept and only trimmed. Otherwise the folders with this prefix
    // are removed first and the new one is made after that.
    if (fs::exists(folder_, ec)) {
        KeepWithin(maxBytes);
        return;
    }
    // Pictures of another version of the game or its content are of no more use.
    for (const auto& entry : fs::directory_iterator(dataDir, ec))
        if (entry.path().filename().string().rfind(kPrefix, 0) == 0) fs::remove_all(entry, ec);
    fs::create_directories(folder_, ec);
    // Without a folder the cache is switched off, and pictures are neither loaded nor stored.
    if (ec) folder_.clear();
}

std::string PictureCache::PathOf(const std::string& key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.px",
                  static_cast<unsigned long long>(Fnv(key.data(), key.size())));
    return folder_ + "/" + name;
}

// A picture read is stamped as used (its file's time), so that those of sizes the window no
// longer has are the first to go.
void PictureCache::KeepWithin(uintmax_t maxBytes) const {
    struct Kept {
        fs::file_time_type used;
        uintmax_t bytes;
        fs::path path;
    };
    std::vector<Kept> kept;
    uintmax_t total = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        // The key lists and half-written files have other endings and are neither counted nor
        // removed here.
        if (entry.path().extension() != ".px") continue;
        const uintmax_t bytes = entry.file_size(ec);
        if (ec) continue;
        kept.push_back({entry.last_write_time(ec), bytes, entry.path()});
        total += bytes;
    }
    if (total <= maxBytes) return;
    std::sort(kept.begin(), kept.end(),
              [](const Kept& a, const Kept& b) { return a.used < b.used; });
    for (const Kept& k : kept) {
        // Goes down to three quarters of the limit, to leave room for new pictures: with a limit
        // of 100 and a total of 110, the longest unused go until 75 or less is left.
        if (total <= maxBytes / 4 * 3) break;
        if (fs::remove(k.path, ec)) total -= k.bytes;
    }
}

// Tells only that a file is there; Load may still refuse it.
bool PictureCache::Has(const std::string& key) const {
    std::error_code ec;
    return !folder_.empty() && fs::exists(PathOf(key), ec);
}

bool PictureCache::Load(const std::string& key, PixelBuffer& out) const {
    if (folder_.empty()) return false;
    std::ifstream in(PathOf(key), std::ios::binary);
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
    const bool packed = std::memcmp(h.magic, kPackedMagic, sizeof kPackedMagic) == 0;
    // The sides are checked before the pixel buffer is made, so a damaged header can't ask for a
    // huge one.
    if ((!packed && std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) || h.keyBytes != key.size() ||
        h.width == 0 || h.height == 0 || h.width > 4096 || h.height > 4096)
        return false;
    std::string stored(key.size(), '\0');
    if (!in.read(stored.data(), static_cast<std::streamsize>(stored.size())) || stored != key)
        return false;
    // Filled apart from out, which is replaced only once the checksum fits; on false the caller's
    // buffer is unchanged.
    PixelBuffer pixels(static_cast<int>(h.width), static_cast<int>(h.height));
    auto* data = const_cast<uint8_t*>(pixels.Data());
    const size_t bytes = pixels.Bytes8().size();
    uint64_t sum = 0;
    const bool read = packed ? ReadPacked(in, data, bytes)
                             : static_cast<bool>(in.read(reinterpret_cast<char*>(data),
                                                         static_cast<std::streamsize>(bytes)));
    if (!read || !in.read(reinterpret_cast<char*>(&sum), sizeof sum) ||
        sum != Checksum(data, bytes))
        return false;
    out = std::move(pixels);
    std::error_code ec;
    fs::last_write_time(PathOf(key), fs::file_time_type::clock::now(), ec);
    return true;
}

// Written in place without a flush: a file cut short by a crash fails its checksum and is
// painted again.
void PictureCache::Store(const std::string& key, const PixelBuffer& pixels) const {
    if (folder_.empty() || pixels.Empty()) return;
    const std::string path = PathOf(key);
    const std::string partial = path + ".part";
    std::vector<uint8_t> packed;
    if (packing_ == Packing::kPacked) packed = Packed(pixels.Bytes8());
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        // Empty here means that packing was not asked for or failed; the magic tells Load which
        // form follows.
        const char* magic = packed.empty() ? kMagic : kPackedMagic;
        Header h{{magic[0], magic[1], magic[2], magic[3]},
                 static_cast<uint32_t>(pixels.Width()),
                 static_cast<uint32_t>(pixels.Height()),
                 static_cast<uint32_t>(key.size())};
        const uint64_t sum = Checksum(pixels.Data(), pixels.Bytes8().size());
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(key.data(), static_cast<std::streamsize>(key.size()));
        if (packed.empty()) {
            out.write(reinterpret_cast<const char*>(pixels.Data()),
                      static_cast<std::streamsize>(pixels.Bytes8().size()));
        } else {
            const uint64_t packedBytes = packed.size();
            out.write(reinterpret_cast<const char*>(&packedBytes), sizeof packedBytes);
            out.write(reinterpret_cast<const char*>(packed.data()),
                      static_cast<std::streamsize>(packed.size()));
        }
        out.write(reinterpret_cast<const char*>(&sum), sizeof sum);
        // A write that failed stops before the rename, so a picture already stored under this key
        // stays.
        if (!out) return;
    }
    std::error_code ec;
    // The stream was closed at the end of the block above, so its buffered bytes are written out
    // before the file gets its final name.
    fs::rename(partial, path, ec);
}

// One key a line, each with its length first: a key may hold any byte.
std::vector<std::string> PictureCache::FirstFrameKeys(const char* list) const {
    std::vector<std::string> keys;
    if (folder_.empty()) return keys;
    std::ifstream in(folder_ + "/" + list, std::ios::binary);
    size_t length = 0;
    // The key "a b" is stored as "3 a b" and a line break. The first entry that does not fit this
    // form ends the reading, and the keys before it are kept.
    while (keys.size() < kMaxFirstFrameKeys && in >> length && length <= kMaxKeyBytes &&
           in.get() == ' ') {
        std::string key(length, '\0');
        if (!in.read(key.data(), static_cast<std::streamsize>(length)) || in.get() != '\n') break;
        keys.push_back(std::move(key));
    }
    return keys;
}

void PictureCache::NoteFirstFrame(const std::vector<std::string>& keys, const char* list) const {
    // A list that has not changed is not written again.
    if (folder_.empty() || keys == FirstFrameKeys(list)) return;
    const std::string path = folder_ + "/" + list;
    {
        std::ofstream out(path + ".part", std::ios::binary | std::ios::trunc);
        for (const std::string& key : keys) out << key.size() << ' ' << key << '\n';
        if (!out) return;
    }
    std::error_code ec;
    fs::rename(path + ".part", path, ec);
}

}  // namespace yr
