#pragma once
#include "platform/ClipDecoder.h"

namespace yr {

// Decodes an animated GIF (or any animation SDL2_image reads) into its frames and delays.
class SdlClipDecoder : public ClipDecoder {
  public:
    std::shared_ptr<Clip> Decode(const std::string& bytes) override;
    bool DecodesBesideTheGame() const override { return true; }
};

}  // namespace yr
