#pragma once
#include "platform/ClipDecoder.h"

namespace yr {

// Decodes an animated GIF (or any animation SDL2_image reads) into its frames and delays. A
// GIF's delays are read at once and its pictures when it is played (Clip::decodePictures);
// another animation is decoded whole.
class SdlClipDecoder : public ClipDecoder {
  public:
    std::shared_ptr<Clip> Decode(const std::string& bytes) override;
    bool DecodesBesideTheGame() const override { return true; }

  private:
    static std::shared_ptr<Clip> DecodeWhole(const std::string& bytes);
};

}  // namespace yr
