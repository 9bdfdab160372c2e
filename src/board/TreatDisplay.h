#pragma once
#include <string>

#include "board/TreatMatReplacer.h"

namespace yr {

// One rune badge on a board slot: its renderer gets a fresh copy of its material, tinted with
// the rune's symbol and tier colour, at every change.
class TreatDisplay : public TreatMatReplacer {
  public:
    void Replace(const std::string& newTexture, Color newColour) override;

    Image* meshRenderer = nullptr;  // the badge's picture; the image on its own node if unset
    // What the badge shows now (the last replacement).
    std::string texture;
    Color colour = Color::White();
};

}  // namespace yr
