/*
 * Turns RGBA bytes into ARGB words in place, taking over the buffer of the picture it is given.
 */
#include "platform/sdl/ArgbPicture.h"

#include <cstring>

namespace yr {

ArgbPicture ArgbPicture::From(PixelBuffer&& pixels) {
    ArgbPicture out;
    if (pixels.Empty()) return out;
    // The size is read before TakeBytes gives the buffer away.
    out.width_ = pixels.Width();
    out.height_ = pixels.Height();
    out.bytes_ = std::move(pixels).TakeBytes();
    const size_t count = static_cast<size_t>(out.width_) * static_cast<size_t>(out.height_);
    uint8_t* at = out.bytes_.data();
    uint32_t allAlpha = 0xff;
    for (size_t i = 0; i < count; ++i, at += 4) {
        // One alpha below 0xff clears a bit of allAlpha for good, so 0xff at the end means every
        // pixel is opaque.
        const uint32_t a = at[3];
        allAlpha &= a;
        const uint32_t argb = (a << 24) | (uint32_t{at[0]} << 16) | (uint32_t{at[1]} << 8) | at[2];
        std::memcpy(at, &argb, 4);
    }
    out.opaque_ = allAlpha == 0xff;
    return out;
}

}  // namespace yr
