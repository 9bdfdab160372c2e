#pragma once
#include <cstdint>

#include "platform/Component.h"

namespace yr {

class CurrencyController;
class Image;
class SoulGemMenu;

// The heart on the top bar shows how far the run has come towards a reset: its red part
// rises with the hearts a reset would give, out of those a reset needs, and the heart and its
// button are grey until a reset is allowed. Refreshed twice a second.
class HeartProgress : public Component {
  public:
    explicit HeartProgress(const CurrencyController& currency) : currency_(currency) {}

    SoulGemMenu* menu = nullptr;
    Image* back = nullptr;   // the button
    Image* empty = nullptr;  // the grey heart
    Image* fill = nullptr;   // the red heart over it, filled from the bottom

    void OnEnable() override;
    void Update() override;
    void Refresh();
    // The share of the hearts a reset needs that a reset now would give, 0 … 1.
    static float Share(double heartsToAdd, double requirement);

  private:
    const CurrencyController& currency_;
    std::int64_t refreshAt_ = 0;  // game ticks
};

}  // namespace yr
