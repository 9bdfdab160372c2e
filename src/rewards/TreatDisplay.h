#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace yr {

// One rune badge: a picture tinted in the rune's tier colour. Only the call the board slots
// make exists so far; it keeps what it was given for the renderer.
class TreatDisplay : public Component {
  public:
    void Replace(const std::string& newTexture, Color newColour) {
        texture = newTexture;
        colour = newColour;
    }

    std::string texture;
    Color colour = Color::White();
};

}  // namespace yr
