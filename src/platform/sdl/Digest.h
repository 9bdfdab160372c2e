#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace yr {

// A 64-bit digest of what decides some pixels (a command, a node's widgets), mixed a word at a
// time: two frames whose digests match draw the same there. Values are added field by field,
// never as structs with padding.
class Digest {
  public:
    template <class T>
    Digest& Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> &&
                      std::has_unique_object_representations_v<T>);
        return AddBytes(&value, sizeof value);
    }
    Digest& Add(float value) { return Add(Bits(value)); }
    Digest& Add(bool value) { return Add(static_cast<uint8_t>(value)); }
    Digest& Add(const std::string& text) {
        Add(text.size());
        return AddBytes(text.data(), text.size());
    }
    Digest& AddBytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; n >= 8; n -= 8, p += 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            Mix(word);
        }
        if (n > 0) {
            uint64_t word = 0;
            std::memcpy(&word, p, n);
            Mix(word ^ (static_cast<uint64_t>(n) << 59));
        }
        return *this;
    }
    uint64_t Value() const {
        uint64_t h = h_;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return h;
    }

  private:
    static uint32_t Bits(float v) {
        if (v == 0.0f) v = 0.0f;  // -0 and +0 draw alike
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return bits;
    }
    void Mix(uint64_t word) {
        h_ ^= word * 0xbf58476d1ce4e5b9ull;
        h_ = ((h_ << 27) | (h_ >> 37)) * 0x94d049bb133111ebull + 0x9e3779b97f4a7c15ull;
    }
    uint64_t h_ = 0x6a09e667f3bcc909ull;
};

}  // namespace yr
