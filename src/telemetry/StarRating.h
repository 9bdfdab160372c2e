#pragma once
#include <array>

#include "platform/Component.h"

namespace yr {

class Image;
class Toggle;

// The feedback form's rating as stars: the star chosen and those before it are lit, the rest
// dim, following the five switches that hold the choice.
class StarRating : public Component {
  public:
    std::array<Toggle*, 5> toggles{};
    std::array<Image*, 5> stars{};

    void Update() override;
};

}  // namespace yr
