/*
 * Picks a boost variant at random by its share of the summed probabilities, so the weights need
 * not add up to 1.
 */
#include "rewards/BoostTemplate.h"

#include "platform/Log.h"
#include "platform/Random.h"

namespace yr {

MagnitudeTimePair BoostTemplate::GetRandomTemplate() const {
    if (boostConfigs.empty()) return {};
    float total = 0.0f;
    for (const auto& config : boostConfigs) total += config.probability;
    float r = Random::Range(0.0f, total);
    for (const auto& config : boostConfigs) {
        r -= config.probability;
        // With weights 1 and 3, a draw of 0.5 takes the first and 2.5 the second.
        if (!(r > 0.0f)) return config.data;
    }
    Log::Info("Failed to choose boost tier");
    return boostConfigs.front().data;
}

}  // namespace yr
