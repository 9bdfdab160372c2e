#pragma once
#include "platform/Color.h"
#include "platform/Component.h"

namespace yr {

// A glow drawn around its node when enabled (used for drag highlighting).
class Outline : public Component {
public:
    Color color = Color::FromHex(0xFFE27A);
    float width = 4.0f;
    bool visible = false;
};

}  // namespace yr
