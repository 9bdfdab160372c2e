/*
 * Packs a picture into one byte a pixel and turns it back into colours a row at a time. From gives
 * each row its own run in one shared colour list and notes where the run starts; CopyRow adds a
 * pixel's index to that start, and Unpack calls it for each row. On x86-64 processors with AVX2
 * most of a long row is looked up eight pixels at once, with a plain loop for the rest.
 */
#include "platform/sdl/IndexedPicture.h"

#include <array>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace yr {
namespace {

#if defined(__x86_64__) && defined(__GNUC__)
// Eight pixels at a time looked up in the row's colours; returns how many it did.
__attribute__((target("avx2"))) int LookUpAvx2(const uint8_t* indices, const uint32_t* colours,
                                               int count, uint32_t* out) {
    int i = 0;
    // Stops before a group that would pass the end: of 19 pixels it does 16 and returns 16,
    // leaving 3 to the caller.
    for (; i + 8 <= count; i += 8) {
        const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(indices + i));
        // Widened without sign, so index 200 stays 200.
        const __m256i at = _mm256_cvtepu8_epi32(eight);
        const __m256i px = _mm256_i32gather_epi32(reinterpret_cast<const int*>(colours), at, 4);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), px);
    }
    return i;
}

bool HasAvx2() {
    // Asked of the processor once. The function above is built for AVX2 whatever the rest targets,
    // so it must not be called without this check.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

std::shared_ptr<const IndexedPicture> IndexedPicture::From(const uint32_t* pixels, int width,
                                                           int height, int pitch) {
    if (width <= 0 || height <= 0) return nullptr;
    auto out = std::make_shared<IndexedPicture>();
    out->width_ = width;
    out->height_ = height;
    out->indices_.resize(static_cast<size_t>(width) * height);
    // One more than the rows, for the end mark pushed last.
    out->rowColours_.reserve(static_cast<size_t>(height) + 1);
    // Each row's colours found through a small open table; a pixel mostly repeats the last.
    constexpr size_t kSlots = 1024;
    std::array<uint32_t, kSlots> keys{};
    std::array<int16_t, kSlots> slots{};
    for (int y = 0; y < height; ++y) {
        const size_t first = out->colours_.size();
        out->rowColours_.push_back(static_cast<uint32_t>(first));
        // -1 marks a free slot. The keys need no clearing, as one is read only where its slot is
        // taken.
        slots.fill(-1);
        const uint32_t* row = pixels + static_cast<size_t>(y) * pitch;
        uint8_t* index = out->indices_.data() + static_cast<size_t>(y) * width;
        uint32_t last = 0;
        // Forces a look-up for the row's first pixel, even when its colour equals the initial 0.
        int lastIndex = -1;
        for (int x = 0; x < width; ++x) {
            const uint32_t colour = row[x];
            if (colour != last || lastIndex < 0) {
                // The product wraps at 32 bits and its top ten are kept, giving 0 to 1023: colour
                // 1 lands in slot 632, colour 2 in 241. The shift must change with kSlots.
                size_t slot = (colour * 2654435761u) >> 22;
                while (slots[slot] >= 0 && keys[slot] != colour) slot = (slot + 1) % kSlots;
                if (slots[slot] < 0) {
                    const size_t count = out->colours_.size() - first;
                    // The 256th colour gets index 255, the last a byte holds; one more gives up
                    // the whole picture.
                    if (count == 256) return nullptr;
                    slots[slot] = static_cast<int16_t>(count);
                    keys[slot] = colour;
                    out->colours_.push_back(colour);
                }
                last = colour;
                lastIndex = slots[slot];
            }
            index[x] = static_cast<uint8_t>(lastIndex);
        }
    }
    out->rowColours_.push_back(static_cast<uint32_t>(out->colours_.size()));
    out->colours_.shrink_to_fit();
    return out;
}

size_t IndexedPicture::Bytes() const {
    // Capacities, not sizes: the memory really held.
    return indices_.capacity() + colours_.capacity() * sizeof(uint32_t) +
           rowColours_.capacity() * sizeof(uint32_t);
}

void IndexedPicture::CopyRow(int y, int from, int to, uint32_t* out) const {
    // Nothing is checked: y must be a row of the picture and 0 <= from <= to <= width.
    const uint8_t* index = indices_.data() + static_cast<size_t>(y) * width_ + from;
    const uint32_t* colours = colours_.data() + rowColours_[static_cast<size_t>(y)];
    const int count = to - from;
    int i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx2()) i = LookUpAvx2(index, colours, count, out);
#endif
    // If the row's colours start at 30, index 5 reads colour 35 of the list.
    for (; i < count; ++i) out[i] = colours[index[i]];
}

void IndexedPicture::Unpack(uint8_t* out, int pitch) const {
    // The pitch is in bytes here, unlike in From, and must be at least four times the width.
    for (int y = 0; y < height_; ++y)
        CopyRow(y, 0, width_, reinterpret_cast<uint32_t*>(out + static_cast<size_t>(y) * pitch));
}

}  // namespace yr
