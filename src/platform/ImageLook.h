#pragma once
#include <string>

namespace yr {

// What the renderer shows for an Image: the sprite it draws, and whether that is a preview
// (greyed and faded, as for the next item of an empty slot).
struct ImageLook {
    std::string sprite;
    bool preview = false;
    bool hidden = false;  // nothing is drawn (an empty slot shows no item)
};

}  // namespace yr
