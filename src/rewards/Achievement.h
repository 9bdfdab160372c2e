#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lang/CountedText.h"

namespace yr {

// A tiered goal on one statistic: a requirement and a gem reward per tier. Tiers are gained
// one claim at a time; past the last tier the achievement is at its maximum.
class Achievement {
  public:
    std::string id;
    CountedText format;  // description, {0} standing for the requirement
    std::string statID;
    std::vector<double> tierRequirements;
    std::vector<std::int32_t> tierRewards;
    std::int32_t currentTier = 0;

    // Tiers at or past the end give the last entry.
    double GetReqAtTier(int tier) const;
    std::int32_t GetRewardAtTier(int tier) const;
    // In the player's language, with the requirement's count choosing the form.
    std::string GetFormatedTextAtTier(int tier) const;
    std::string GetDescription() const { return GetFormatedTextAtTier(currentTier); }
    double GetCurrentRequirement() const { return GetReqAtTier(currentTier); }
    std::int32_t GetCurrentReward() const { return GetRewardAtTier(currentTier); }
    bool IsMax() const { return currentTier >= static_cast<int>(tierRequirements.size()); }
    bool GetHasEnoughForNext(double value) const {
        return !IsMax() && value >= GetCurrentRequirement();
    }
};

}  // namespace yr
