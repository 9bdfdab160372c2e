#pragma once
#include <string>

#include "platform/Color.h"

namespace yr {

// What the renderer shows for an Image: the sprite it draws, whether that is a preview
// (greyed and faded, as for the next item of an empty slot), a tint multiplied into the
// image's colour and an opacity, or nothing at all.
struct ImageLook {
    std::string sprite;
    bool preview = false;
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    float alpha = 1.0f;
    bool hidden = false;  // nothing is drawn (an empty slot shows no item)
};

}  // namespace yr
