#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/art/PixelBuffer.h"

namespace yr {

// A decoded advert clip: how many frames, how long each shows, and (in the window) the
// pictures themselves. Headless runs keep only the timing.
struct Clip {
    std::vector<float> frameSeconds;
    std::vector<PixelBuffer> frames;  // empty when only the timing was read, or not yet shown
    // Decodes the pictures (on any thread) when the clip is played, for a decoder that leaves
    // them until then: a clip waiting for its advert holds no pictures. Empty when it has none.
    std::function<std::vector<PixelBuffer>()> decodePictures;
    int FrameCount() const { return static_cast<int>(frameSeconds.size()); }
};

// Turns the bytes of a clip file into a clip; nullptr when they are not one.
class ClipDecoder {
  public:
    virtual ~ClipDecoder() = default;
    virtual std::shared_ptr<Clip> Decode(const std::string& bytes) = 0;
    // A decoder whose work takes milliseconds (whole pictures) is run beside the game so that
    // no frame waits for it; a cheap one answers at once, which keeps scripted runs exact.
    virtual bool DecodesBesideTheGame() const { return false; }
};

// Reads an animated GIF's frame count and delays without decoding pictures: enough for a
// headless run to play a clip for its real length.
class GifTimingDecoder : public ClipDecoder {
  public:
    std::shared_ptr<Clip> Decode(const std::string& bytes) override;
};

}  // namespace yr
