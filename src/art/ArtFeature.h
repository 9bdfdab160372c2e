#pragma once
#include "platform/Feature.h"

namespace yr {

// The game's look: registers its pictures, made from the board's parsed catalogue, its
// tweens and how item slots show, before anything is drawn.
class ArtFeature : public Feature {
  public:
    const char* Name() const override { return "art"; }
    void Build(BuildContext& context) override;
};

}  // namespace yr
