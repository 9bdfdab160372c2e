#pragma once
#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "platform/Component.h"

namespace yr {

// Which of the painted kinds (image, button, label...) a component is, remembered per dynamic
// type: the painter asked each component of every drawn node eight dynamic_casts a frame,
// though the answer depends on the type alone. Most components (the game's behaviours) are
// none of them and now cost one lookup, in a small table by the type's address.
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
        kPainted =
            kImage | kButton | kOutline | kProgress | kToggle | kTextInput | kLabel | kParticles,
    };
    uint16_t Of(const Component& c) {
        const std::type_info* type = &typeid(c);
        const uint64_t spread = reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull;
        Slot& slot = slots_[spread >> 56];
        if (slot.type == type) return slot.kinds;
        const uint16_t kinds = Find(type, c);
        slot = {type, kinds};
        return kinds;
    }

  private:
    uint16_t Find(const std::type_info* type, const Component& c);
    struct Slot {
        const std::type_info* type = nullptr;
        uint16_t kinds = 0;
    };
    std::array<Slot, 256> slots_{};
    std::unordered_map<const std::type_info*, uint16_t> kinds_;
};

}  // namespace yr
