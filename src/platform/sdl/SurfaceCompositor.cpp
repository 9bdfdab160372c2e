/*
 * Writes fills and same-size copies into a surface's 32-bit pixels, with one-, four- and
 * eight-pixel loops that give equal results. Draw narrows the clip and hands a command to Fill or
 * Copy, and Copy passes pictures kept indexed to CopyIndexed. For blended copies BlendRowsAvx2
 * does the whole eights of each row where the processor has AVX2, and BlendRow finishes from
 * there. False means nothing was written, so the command can still be drawn another way; true also
 * covers a command clipped away. Change the scalar and wide forms of a blend together, or a
 * sprite's right edge will differ from its middle.
 */
#include "platform/sdl/SurfaceCompositor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/sdl/IndexedPicture.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace yr {
namespace {

// NaN compares unequal to itself, so it counts as not whole and Fill turns it away before casting
// to int.
bool Whole(float v) {
    return std::floor(v) == v;
}

// floor(x / 255) for x up to 255 × 255.
inline uint32_t Div255(uint32_t x) {
    // Adding 1 first makes exact multiples come out right: 255 gives 256 × 257 = 65792, which
    // shifts to 1, while 254 gives 65535, which shifts to 0. The largest input, 65025, gives 255.
    return ((x + 1) * 257) >> 16;
}

// SDL's blend of an unmodulated pixel: each channel (alpha as if the source's were 255) is
// s × a / 256 + d × (255 − a) / 256, rounded down apart; a = 0 keeps d, a = 255 takes s.
inline uint32_t BlendPlain(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    // These two cases are needed for the result, not just for speed: at a = 255 the formula would
    // turn a channel of 255 into 255 × 255 / 256 = 254, and at a = 0 it would lower d in the same
    // way.
    if (a == 0) return d;
    if (a == 255) return s;
    const uint32_t keep = 255 - a;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // With a = 128, a source channel of 200 over 100 gives 100 + 49 = 149. An opaque
        // destination's alpha becomes 127 + 126 = 253, so it does not stay at 255.
        const uint32_t sc = shift == 24 ? 255 : (s >> shift) & 255;
        const uint32_t dc = (d >> shift) & 255;
        out |= (((sc * a) >> 8) + ((dc * keep) >> 8)) << shift;
    }
    return out;
}

// SDL's blend with colour and alpha modulation: the source is modulated, multiplied by its
// alpha and laid over d × (255 − a) / 255, each step rounded down.
inline uint32_t BlendModulated(uint32_t s, uint32_t d, const uint32_t mod[4]) {
    uint32_t c[4];
    // Channels are taken from the lowest byte up, so mod must hold blue, green, red, alpha in that
    // order, as Copy fills it.
    for (int i = 0; i < 4; ++i) c[i] = Div255(((s >> (8 * i)) & 255) * mod[i]);
    const uint32_t a = c[3], keep = 255 - a;
    uint32_t out = 0;
    for (int i = 0; i < 4; ++i) {
        // Alpha itself is not multiplied by a again. The two shares add up to at most 255 × (a +
        // keep) / 255 = 255, so no channel carries into the next. For c = 100, a = 128 and d = 100
        // the sum is 50 + 49 = 99.
        const uint32_t sc = i == 3 ? a : Div255(c[i] * a);
        out |= (Div255(((d >> (8 * i)) & 255) * keep) + sc) << (8 * i);
    }
    return out;
}

#ifdef __SSE2__
// x + 1 is at most 65026 and still fits an unsigned 16-bit lane; mulhi keeps the upper 16 bits of
// each product, which is the scalar form's shift by 16.
inline __m128i Div255(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_set1_epi16(257));
}
// Each pixel's alpha in all four of its 16-bit lanes.
inline __m128i SpreadAlpha(__m128i wide) {
    // 0xFF picks lane 3, the alpha, for all four places. A register holds two widened pixels, so
    // the low shuffle serves the first and the high shuffle the second.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, 0xFF), 0xFF);
}

// Works out the mix for all four pixels, then chooses by mask between it, s and d, where
// BlendPlain returns early.
inline __m128i BlendPlain4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i none = _mm_cmpeq_epi32(alpha, zero);
    const __m128i full = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
    // Only the multiplied source gets an alpha of 255; the weights alo and ahi below still come
    // from s, or every pixel would count as solid.
    const __m128i sOpaque = _mm_or_si128(s, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    const __m128i all = _mm_set1_epi16(255);
    auto half = [&](__m128i sw, __m128i dw, __m128i aw) {
        // A product is at most 65025, so the low 16 bits hold all of it, and the logical shift
        // reads it as unsigned.
        __m128i left = _mm_srli_epi16(_mm_mullo_epi16(sw, aw), 8);
        __m128i right = _mm_srli_epi16(_mm_mullo_epi16(dw, _mm_sub_epi16(all, aw)), 8);
        return _mm_add_epi16(left, right);
    };
    const __m128i slo = _mm_unpacklo_epi8(sOpaque, zero), shi = _mm_unpackhi_epi8(sOpaque, zero);
    const __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
    const __m128i alo = SpreadAlpha(_mm_unpacklo_epi8(s, zero));
    const __m128i ahi = SpreadAlpha(_mm_unpackhi_epi8(s, zero));
    __m128i mixed = _mm_packus_epi16(half(slo, dlo, alo), half(shi, dhi, ahi));
    // Each mask is all ones or all zeros over a whole pixel and a pixel cannot be in both, so
    // exactly one of mix, d and s survives for it.
    mixed = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(none, full), mixed),
                         _mm_or_si128(_mm_and_si128(none, d), _mm_and_si128(full, s)));
    return mixed;
}

// Needs no masks for clear or solid pixels: dividing by 255 is exact at the ends, so a = 0 gives
// back d and a = 255 gives the modulated source.
inline __m128i BlendModulated4(__m128i s, __m128i d, __m128i mod) {
    const __m128i zero = _mm_setzero_si128();
    // The arguments run from the highest lane down, so the ones mark lanes 7 and 3, the alphas of
    // the two pixels.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i all = _mm_set1_epi16(255);
    auto half = [&](__m128i sw, __m128i dw) {
        const __m128i c = Div255(_mm_mullo_epi16(sw, mod));
        const __m128i a = SpreadAlpha(c);
        __m128i premultiplied = Div255(_mm_mullo_epi16(c, a));
        // Puts the plain modulated alpha back in its lane, where the multiplication above has left
        // a × a / 255.
        premultiplied =
            _mm_or_si128(_mm_andnot_si128(alphaLanes, premultiplied), _mm_and_si128(alphaLanes, c));
        const __m128i under = Div255(_mm_mullo_epi16(dw, _mm_sub_epi16(all, a)));
        return _mm_add_epi16(under, premultiplied);
    };
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                            half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
// Lets a single function use AVX2 whatever the build's general flags are. Such code faults on a
// processor without AVX2, so ask HasAvx2 before calling it.
#define YR_AVX2 __attribute__((target("avx2")))
// The same arithmetic as the four-pixel blends, on eight pixels: each 128-bit half of a
// register unpacks and packs its own pixels, so they come back in their order.
YR_AVX2 inline __m256i Div255x8(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_set1_epi16(257));
}
YR_AVX2 inline __m256i SpreadAlphax8(__m256i wide) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(wide, 0xFF), 0xFF);
}

YR_AVX2 inline __m256i PlainHalf8(__m256i sw, __m256i dw, __m256i aw) {
    const __m256i all = _mm256_set1_epi16(255);
    __m256i left = _mm256_srli_epi16(_mm256_mullo_epi16(sw, aw), 8);
    __m256i right = _mm256_srli_epi16(_mm256_mullo_epi16(dw, _mm256_sub_epi16(all, aw)), 8);
    return _mm256_add_epi16(left, right);
}

// The low unpack takes pixels 0, 1, 4 and 5 and the high one 2, 3, 6 and 7; packing joins them
// within each 128-bit half, which restores 0 to 7 without a permute.
YR_AVX2 inline __m256i BlendPlain8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = _mm256_srli_epi32(s, 24);
    const __m256i none = _mm256_cmpeq_epi32(alpha, zero);
    const __m256i full = _mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255));
    const __m256i sOpaque = _mm256_or_si256(s, _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
    const __m256i slo = _mm256_unpacklo_epi8(sOpaque, zero);
    const __m256i shi = _mm256_unpackhi_epi8(sOpaque, zero);
    const __m256i dlo = _mm256_unpacklo_epi8(d, zero), dhi = _mm256_unpackhi_epi8(d, zero);
    const __m256i alo = SpreadAlphax8(_mm256_unpacklo_epi8(s, zero));
    const __m256i ahi = SpreadAlphax8(_mm256_unpackhi_epi8(s, zero));
    __m256i mixed = _mm256_packus_epi16(PlainHalf8(slo, dlo, alo), PlainHalf8(shi, dhi, ahi));
    mixed = _mm256_or_si256(_mm256_andnot_si256(_mm256_or_si256(none, full), mixed),
                            _mm256_or_si256(_mm256_and_si256(none, d), _mm256_and_si256(full, s)));
    return mixed;
}

// Handles four widened pixels, so the alpha mask has four marked lanes; BlendModulated8 calls it
// once for each unpacked half.
YR_AVX2 inline __m256i ModulatedHalf8(__m256i sw, __m256i dw, __m256i mod) {
    const __m256i alphaLanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    const __m256i all = _mm256_set1_epi16(255);
    const __m256i c = Div255x8(_mm256_mullo_epi16(sw, mod));
    const __m256i a = SpreadAlphax8(c);
    __m256i premultiplied = Div255x8(_mm256_mullo_epi16(c, a));
    premultiplied = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, premultiplied),
                                    _mm256_and_si256(alphaLanes, c));
    const __m256i under = Div255x8(_mm256_mullo_epi16(dw, _mm256_sub_epi16(all, a)));
    return _mm256_add_epi16(under, premultiplied);
}

YR_AVX2 inline __m256i BlendModulated8(__m256i s, __m256i d, __m256i mod) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(
        ModulatedHalf8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), mod),
        ModulatedHalf8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), mod));
}

// Eight pixels at a time over every row of a rectangle; returns how many of each row's
// pixels it did (the rest is left to the narrower loop).
YR_AVX2 int BlendRowsAvx2(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int width,
                          int height, bool modulated, const uint32_t mod[4]) {
    // One modulation value per 16-bit lane, repeated for four pixels. The highest lane comes first
    // in the list, which puts mod[0], blue, in the lowest.
    const __m256i modWide = _mm256_set_epi16(
        static_cast<short>(mod[3]), static_cast<short>(mod[2]), static_cast<short>(mod[1]),
        static_cast<short>(mod[0]), static_cast<short>(mod[3]), static_cast<short>(mod[2]),
        static_cast<short>(mod[1]), static_cast<short>(mod[0]), static_cast<short>(mod[3]),
        static_cast<short>(mod[2]), static_cast<short>(mod[1]), static_cast<short>(mod[0]),
        static_cast<short>(mod[3]), static_cast<short>(mod[2]), static_cast<short>(mod[1]),
        static_cast<short>(mod[0]));
    const __m256i zero = _mm256_setzero_si256(), opaque = _mm256_set1_epi32(255);
    // Rounds down to a multiple of eight: a width of 21 gives 16, and a width below 8 gives 0, so
    // the loop then writes nothing.
    const int done = width & ~7;
    for (int row = 0; row < height; ++row) {
        // Pitches are in bytes, so the row offset is added before the cast to pixels.
        const auto* src =
            reinterpret_cast<const uint32_t*>(from + static_cast<size_t>(row) * fromPitch);
        auto* dst = reinterpret_cast<uint32_t*>(to + static_cast<size_t>(row) * toPitch);
        for (int i = 0; i < done; i += 8) {
            // Unaligned loads and stores are needed because a clipped rectangle can start at any
            // pixel.
            const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
            const __m256i alpha = _mm256_srli_epi32(s, 24);
            // Holds with modulation as well, since an alpha of 0 stays 0 whatever it is multiplied
            // by.
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) continue;
            // With modulation a solid source may still change colour or turn translucent, so this
            // shortcut is for plain copies alone.
            if (!modulated && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, opaque)) == -1) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
                continue;
            }
            const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
            const __m256i out = modulated ? BlendModulated8(s, d, modWide) : BlendPlain8(s, d);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), out);
        }
    }
    return done;
}

// The processor is asked once, on the first call, and the answer is kept.
bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Pixels [first, count) of a row, four and one at a time.
void BlendRow(const uint32_t* src, uint32_t* dst, int first, int count, bool modulated,
              const uint32_t mod[4]) {
    // Starting at first lets the row go on where BlendRowsAvx2 stopped: with 16 of 21 pixels done,
    // the loop of four takes 16 to 19 and the last loop takes 20.
    int i = first;
#ifdef __SSE2__
    const __m128i modWide = _mm_set_epi16(static_cast<short>(mod[3]), static_cast<short>(mod[2]),
                                          static_cast<short>(mod[1]), static_cast<short>(mod[0]),
                                          static_cast<short>(mod[3]), static_cast<short>(mod[2]),
                                          static_cast<short>(mod[1]), static_cast<short>(mod[0]));
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(255);
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Sprites are mostly clear or solid: four clear pixels leave the row as it is (with or
        // without a colour change), four solid ones of a plain copy replace it.
        const __m128i alpha = _mm_srli_epi32(s, 24);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
        if (!modulated && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i out = modulated ? BlendModulated4(s, d, modWide) : BlendPlain4(s, d);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
#endif
    for (; i < count; ++i)
        dst[i] = modulated ? BlendModulated(src[i], dst[i], mod) : BlendPlain(src[i], dst[i]);
}

// Narrows rect in place and returns false when nothing is left. Callers then report the command as
// done, because there is nothing to paint.
bool ClipTo(SDL_Rect& rect, const SDL_Rect& clip) {
    return SDL_IntersectRect(&rect, &clip, &rect) == SDL_TRUE;
}

}  // namespace

// Both accepted formats are four bytes per pixel with blue lowest, so one set of 32-bit loops
// serves them. For any other surface, or one that must be locked before its pixels are touched,
// target_ stays null and Draw refuses every command.
SurfaceCompositor::SurfaceCompositor(SDL_Surface* target) {
    if (target && target->pixels && !SDL_MUSTLOCK(target) && target->format &&
        (target->format->format == SDL_PIXELFORMAT_ARGB8888 ||
         target->format->format == SDL_PIXELFORMAT_RGB888))
        target_ = target;
}

bool SurfaceCompositor::Draw(const DrawList::Command& c, const SDL_Rect& clip) const {
    if (!target_) return false;
    SDL_Rect limit = clip;
    const SDL_Rect surface{0, 0, target_->w, target_->h};
    // limit is cut to the surface first, so the row pointers computed later stay inside its
    // memory. A command that is wholly outside returns true here whatever its kind, even geometry.
    if (!ClipTo(limit, surface) || (c.clipped && !ClipTo(limit, c.clip))) return true;
    switch (c.kind) {
        case DrawList::Command::Kind::Fill:
            return Fill(c, limit);
        case DrawList::Command::Kind::Copy:
            return Copy(c, limit);
        case DrawList::Command::Kind::Geometry:
            return false;
    }
    return false;
}

bool SurfaceCompositor::Fill(const DrawList::Command& c, const SDL_Rect& limit) const {
    // Fractional edges are refused rather than rounded; past this check the casts below lose
    // nothing.
    if (!Whole(c.dst.x) || !Whole(c.dst.y) || !Whole(c.dst.w) || !Whole(c.dst.h)) return false;
    SDL_Rect box{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w),
                 static_cast<int>(c.dst.h)};
    if (!ClipTo(box, limit)) return true;
    if (c.blend) {
        BlendFill(c.colour, box);
        return true;
    }
    // Written here rather than through SDL_FillRect, which keeps to the clip SDL left set.
    const Uint32 pixel =
        SDL_MapRGBA(target_->format, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
    auto* to = static_cast<uint8_t*>(target_->pixels) +
               static_cast<size_t>(box.y) * target_->pitch + static_cast<size_t>(box.x) * 4;
    for (int row = 0; row < box.h; ++row)
        std::fill_n(reinterpret_cast<uint32_t*>(to + static_cast<size_t>(row) * target_->pitch),
                    box.w, pixel);
    return true;
}

// SDL's blended fill: the colour is multiplied by its alpha once, then each channel becomes
// d × (255 − a) / 255 + that, rounded down; a surface without alpha keeps none.
void SurfaceCompositor::BlendFill(SDL_Color colour, const SDL_Rect& box) const {
    // Half-opaque red 200 (a = 128) adds 200 × 128 / 255 = 100; over a red of 100 it keeps 100 ×
    // 127 / 255 = 49, giving 149.
    const uint32_t a = colour.a, keep = 255 - a;
    const uint32_t add[4] = {colour.b * a / 255, colour.g * a / 255, colour.r * a / 255, a};
    const bool withAlpha = target_->format->format == SDL_PIXELFORMAT_ARGB8888;
    // Clears the top byte on the format without alpha, where the sum would otherwise leave a value
    // in the unused bits.
    const uint32_t mask = withAlpha ? 0xFFFFFFFFu : 0x00FFFFFFu;
    auto* to = static_cast<uint8_t*>(target_->pixels) +
               static_cast<size_t>(box.y) * target_->pitch + static_cast<size_t>(box.x) * 4;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), keepWide = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i addWide = _mm_set_epi16(static_cast<short>(add[3]), static_cast<short>(add[2]),
                                          static_cast<short>(add[1]), static_cast<short>(add[0]),
                                          static_cast<short>(add[3]), static_cast<short>(add[2]),
                                          static_cast<short>(add[1]), static_cast<short>(add[0]));
    const __m128i maskWide = _mm_set1_epi32(static_cast<int>(mask));
#endif
    for (int row = 0; row < box.h; ++row) {
        auto* d = reinterpret_cast<uint32_t*>(to + static_cast<size_t>(row) * target_->pitch);
        int i = 0;
#ifdef __SSE2__
        for (; i + 4 <= box.w; i += 4) {
            const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            auto half = [&](__m128i wide) {
                return _mm_add_epi16(Div255(_mm_mullo_epi16(wide, keepWide)), addWide);
            };
            // Each lane is at most 255 after the addition, so the saturating pack changes nothing
            // and agrees with the scalar loop below.
            __m128i out = _mm_packus_epi16(half(_mm_unpacklo_epi8(px, zero)),
                                           half(_mm_unpackhi_epi8(px, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_and_si128(out, maskWide));
        }
#endif
        for (; i < box.w; ++i) {
            uint32_t out = 0;
            for (int ch = 0; ch < 4; ++ch)
                out |= (((d[i] >> (8 * ch)) & 255) * keep / 255 + add[ch]) << (8 * ch);
            d[i] = out & mask;
        }
    }
}

// A picture kept indexed: only plain copies of it at its own size.
bool SurfaceCompositor::CopyIndexed(const DrawList::Command& c, const SDL_Rect& limit) const {
    // Copy has already checked that the entry and its indexed picture exist and that the copy is
    // neither turned nor flipped.
    const IndexedPicture& picture = *c.entry->indexed;
    const bool modulated =
        c.colour.r != 255 || c.colour.g != 255 || c.colour.b != 255 || c.colour.a != 255;
    const SDL_Rect src = c.hasSrc ? c.src : SDL_Rect{0, 0, picture.Width(), picture.Height()};
    // CopyRow takes no colour, so a tinted copy is refused, and a source rectangle reaching past
    // the picture is refused before any row is read.
    if (modulated || src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 ||
        src.x + src.w > picture.Width() || src.y + src.h > picture.Height())
        return false;
    SDL_Rect box{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w),
                 static_cast<int>(c.dst.h)};
    if (box.w != src.w || box.h != src.h) return false;
    SDL_Rect drawn = box;
    if (!ClipTo(drawn, limit)) return true;
    auto* to = static_cast<uint8_t*>(target_->pixels) +
               static_cast<size_t>(drawn.y) * target_->pitch + static_cast<size_t>(drawn.x) * 4;
    // Moves the source start by as much as clipping cut from the left and top: with src.x = 10 and
    // box.x = -5, drawn.x is 0 and reading starts at column 15.
    const int fromX = src.x + drawn.x - box.x, fromY = src.y + drawn.y - box.y;
    for (int row = 0; row < drawn.h; ++row)
        picture.CopyRow(
            fromY + row, fromX, fromX + drawn.w,
            reinterpret_cast<uint32_t*>(to + static_cast<size_t>(row) * target_->pitch));
    return true;
}

bool SurfaceCompositor::Copy(const DrawList::Command& c, const SDL_Rect& limit) const {
    if (c.angle != 0.0f || c.flipX) return false;
    // Without a texture only an indexed picture can be drawn; a command that has neither yields
    // false.
    if (!c.texture) return c.entry && c.entry->indexed && CopyIndexed(c, limit);
    // What the texture's entry says of it, else what SDL says.
    const TextureLru::Entry* known = c.entry && c.entry->pixels ? c.entry : nullptr;
    int tw = known ? known->width : 0, th = known ? known->height : 0;
    SDL_BlendMode mode = known && known->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (!known) {
        Uint32 format = 0;
        int access = 0;
        // SDL locks only streaming textures, and the loops below read four-byte ARGB, so anything
        // else is refused. The query also fills tw and th, which bound the source rectangle.
        if (SDL_QueryTexture(c.texture, &format, &access, &tw, &th) != 0 ||
            format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING ||
            SDL_GetTextureBlendMode(c.texture, &mode) != 0)
            return false;
    }
    const bool modulated =
        c.colour.r != 255 || c.colour.g != 255 || c.colour.b != 255 || c.colour.a != 255;
    // Blending works with or without modulation. With blending off the rows are copied byte for
    // byte, which cannot apply a tint, and further modes such as additive are refused.
    if (mode != SDL_BLENDMODE_BLEND && (mode != SDL_BLENDMODE_NONE || modulated)) return false;
    const SDL_Rect src = c.hasSrc ? c.src : SDL_Rect{0, 0, tw, th};
    if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > tw ||
        src.y + src.h > th)
        return false;
    // The software renderer truncates the box to whole pixels; another size is a scaled copy.
    SDL_Rect box{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w),
                 static_cast<int>(c.dst.h)};
    if (box.w != src.w || box.h != src.h) return false;
    SDL_Rect drawn = box;
    if (!ClipTo(drawn, limit)) return true;
    void* pixels = known ? const_cast<uint8_t*>(known->pixels) : nullptr;
    int pitch = known ? known->pitch : 0;
    // Locking comes after every other check, so no return lies between it and the unlock at the
    // end.
    if (!known && SDL_LockTexture(c.texture, nullptr, &pixels, &pitch) != 0) return false;
    // Blue, green, red, alpha: the order of the bytes in an ARGB8888 pixel from the lowest up,
    // which the blends index by.
    const uint32_t mod[4] = {c.colour.b, c.colour.g, c.colour.r, c.colour.a};
    const auto* from = static_cast<const uint8_t*>(pixels) +
                       static_cast<size_t>(src.y + drawn.y - box.y) * pitch +
                       static_cast<size_t>(src.x + drawn.x - box.x) * 4;
    auto* to = static_cast<uint8_t*>(target_->pixels) +
               static_cast<size_t>(drawn.y) * target_->pitch + static_cast<size_t>(drawn.x) * 4;
    int wide = 0;  // of each row, the pixels done eight at a time
#if defined(__x86_64__) && defined(__GNUC__)
    // Skipped when blending is off, since those rows go through memcpy whole.
    if (mode != SDL_BLENDMODE_NONE && HasAvx2())
        wide = BlendRowsAvx2(from, pitch, to, target_->pitch, drawn.w, drawn.h, modulated, mod);
#endif
    for (int row = 0; row < drawn.h; ++row) {
        const auto* s = reinterpret_cast<const uint32_t*>(from + static_cast<size_t>(row) * pitch);
        auto* d = reinterpret_cast<uint32_t*>(to + static_cast<size_t>(row) * target_->pitch);
        if (mode == SDL_BLENDMODE_NONE)
            std::memcpy(d, s, static_cast<size_t>(drawn.w) * 4);
        else if (wide < drawn.w)
            BlendRow(s, d, wide, drawn.w, modulated, mod);
    }
    if (!known) SDL_UnlockTexture(c.texture);
    return true;
}

}  // namespace yr
