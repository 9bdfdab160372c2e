#pragma once
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace yr {

class Component;

// Which of the painted kinds (image, button, label...) a component is, remembered per dynamic
// type: the painter asked each component of every drawn node eight dynamic_casts a frame,
// though the answer depends on the type alone. Most components (the game's behaviours) are
// none of them and now cost one lookup.
class PaintKinds {
  public:
    enum Kind : uint16_t {
        kImage = 1,
        kButton = 2,
        kOutline = 4,
        kProgress = 8,
        kToggle = 16,
        kTextInput = 32,
        kLabel = 64,
        kParticles = 128,
        kAnimator = 256,  // what the renderer measures by, not paints
        kScrollView = 512,
    };
    uint16_t Of(const Component& c);

  private:
    std::unordered_map<const std::type_info*, uint16_t> kinds_;
};

}  // namespace yr
