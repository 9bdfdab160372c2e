#include "platform/TweenRegistry.h"

#include "platform/Motion.h"

#include <algorithm>

namespace yr {

TweenRegistry& TweenRegistry::Global() {
    static TweenRegistry registry;
    return registry;
}

void TweenRegistry::Register(const std::string& state, Tween tween) {
    tweens_[state] = std::move(tween);
}

TweenEffect TweenRegistry::Effect(const std::string& state, double elapsed) const {
    auto it = tweens_.find(state);
    if (it == tweens_.end()) return {};
    TweenEffect e = it->second(elapsed);
    // Less motion: what fades in or out still does, nothing moves or swells on the way.
    if (Motion::Reduced()) {
        e.offset = {};
        e.scale = 1.0f;
    }
    e.scale = std::max(0.0f, e.scale);
    e.alpha = std::clamp(e.alpha, 0.0f, 1.0f);
    return e;
}

}  // namespace yr
