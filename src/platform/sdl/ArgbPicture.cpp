#include "platform/sdl/ArgbPicture.h"

namespace yr {

ArgbPicture ArgbPicture::From(const PixelBuffer& pixels) {
    ArgbPicture out;
    if (pixels.Empty()) return out;
    out.width_ = pixels.Width();
    out.height_ = pixels.Height();
    const size_t count = static_cast<size_t>(out.width_) * static_cast<size_t>(out.height_);
    out.argb_.resize(count);
    const uint8_t* rgba = pixels.Data();
    uint32_t allAlpha = 0xff;
    for (size_t i = 0; i < count; ++i, rgba += 4) {
        const uint32_t a = rgba[3];
        allAlpha &= a;
        out.argb_[i] = (a << 24) | (uint32_t{rgba[0]} << 16) | (uint32_t{rgba[1]} << 8) | rgba[2];
    }
    out.opaque_ = allAlpha == 0xff;
    return out;
}

}  // namespace yr
