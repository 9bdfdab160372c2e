#pragma once
#include "platform/Color.h"
#include "platform/Component.h"

namespace yr {

// A bar filled to `value` (0 … 1).
class ProgressBar : public Component {
public:
    float value = 0.0f;
    Color fillColor = Color::FromHex(0x6FCF4A);
    Color backColor = Color::FromHex(0x2A2320);
};

}  // namespace yr
