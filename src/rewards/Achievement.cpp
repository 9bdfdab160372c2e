#include "rewards/Achievement.h"

#include <algorithm>

#include "foundation/CurrencyController.h"

namespace yr {

namespace {

template <class T>
T AtTier(const std::vector<T>& list, int tier) {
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
    std::string text = requirement == 1.0 && !formatOne.empty() ? formatOne : format;
    const std::string value = CurrencyController::CurrencyToString(GetReqAtTier(tier));
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at))
        text.replace(at, 3, value), at += value.size();
    return text;
}

}  // namespace yr
