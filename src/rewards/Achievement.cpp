/*
 * Looks up a tier's requirement and reward and words the goal from them.
 */
#include "rewards/Achievement.h"

#include <algorithm>

#include "foundation/CurrencyController.h"

namespace yr {

namespace {

template <class T>
T AtTier(const std::vector<T>& list, int tier) {
    // An empty list gives zero; otherwise, with three entries, tier 7 reads index 2 and tier -1
    // reads index 0.
    if (list.empty()) return T{};
    return list[static_cast<size_t>(std::clamp(tier, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

double Achievement::GetReqAtTier(int tier) const {
    return AtTier(tierRequirements, tier);
}

std::int32_t Achievement::GetRewardAtTier(int tier) const {
    return AtTier(tierRewards, tier);
}

std::string Achievement::GetFormatedTextAtTier(int tier) const {
    const double requirement = GetReqAtTier(tier);
    // Kept inside the 64-bit range, since converting a larger double to an integer is undefined.
    const double count = std::clamp(requirement, -9.0e18, 9.0e18);
    return format.Shown(static_cast<int64_t>(count),
                        CurrencyController::CurrencyToString(requirement));
}

}  // namespace yr
