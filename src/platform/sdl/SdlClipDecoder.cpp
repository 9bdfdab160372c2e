/*
 * Turns the bytes of an animation into a Clip in two stages where it can. Decode first tries to
 * read GIF timings alone and leaves the pictures to a callback that runs DecodeWhole later; input
 * the timing decoder refuses goes through DecodeWhole straight away. Bytes that cannot be decoded
 * at all give null.
 */
#include "platform/sdl/SdlClipDecoder.h"

#include <SDL.h>

#include <cstring>

#include "platform/Log.h"
#include "platform/sdl/SdlImageApi.h"

namespace yr {

std::shared_ptr<Clip> SdlClipDecoder::Decode(const std::string& bytes) {
    if (bytes.empty()) return nullptr;
    std::shared_ptr<Clip> clip = GifTimingDecoder().Decode(bytes);
    if (!clip) return DecodeWhole(bytes);
    // The lambda copies the bytes, since it may run long after the caller's string has gone. A
    // failed decode yields no pictures instead of an error.
    clip->decodePictures = [bytes] {
        std::shared_ptr<Clip> whole = DecodeWhole(bytes);
        return whole ? std::move(whole->frames) : std::vector<PixelBuffer>();
    };
    return clip;
}

std::shared_ptr<Clip> SdlClipDecoder::DecodeWhole(const std::string& bytes) {
    std::string why;
    const SdlImageApi* image = SdlImageApi::Get(why);
    if (!image) {
        Log::Info("No clips without SDL2_image: " + why);
        return nullptr;
    }
    // SDL reads the string's memory in place, so bytes must outlive the load. The 1 passed to
    // LoadAnimation_RW makes it close rw, even when loading fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    IMG_Animation* animation = image->LoadAnimation_RW(rw, 1);
    if (!animation) return nullptr;
    auto clip = std::make_shared<Clip>();
    for (int i = 0; i < animation->count; ++i) {
        SDL_Surface* rgba =
            SDL_ConvertSurfaceFormat(animation->frames[i], SDL_PIXELFORMAT_RGBA32, 0);
        // Skips the delay along with the picture, so frames and frameSeconds keep the same length.
        if (!rgba) continue;
        PixelBuffer frame(rgba->w, rgba->h);
        auto* out = const_cast<uint8_t*>(frame.Data());
        // Copied row by row because SDL may pad a surface's rows, so its pitch can differ from the
        // buffer's.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(
                out + static_cast<size_t>(y) * frame.Pitch(),
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(frame.Pitch()));
        SDL_FreeSurface(rgba);
        // Each decoded frame goes once copied: a clip is not held twice at once.
        SDL_FreeSurface(animation->frames[i]);
        // FreeAnimation frees every frame it finds, so the pointer is cleared to avoid freeing
        // this one twice; SDL ignores a null surface.
        animation->frames[i] = nullptr;
        const int delay = animation->delays ? animation->delays[i] : 100;
        // Delays are in milliseconds: 40 becomes 0.04 s, while 10 or less, zero included, is shown
        // for 0.1 s.
        clip->frameSeconds.push_back(delay > 10 ? delay / 1000.0f : 0.1f);
        clip->frames.push_back(std::move(frame));
    }
    image->FreeAnimation(animation);
    return clip->FrameCount() > 0 ? clip : nullptr;
}

}  // namespace yr
