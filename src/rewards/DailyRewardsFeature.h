#pragma once
#include "platform/Feature.h"
#include "rewards/DailyRewardsContent.h"

namespace yr {

// The rewards that come round by the day or by what the player has done: the spin wheel, the
// login calendar and the achievements, with their screens and bottom-bar buttons.
class DailyRewardsFeature : public Feature {
  public:
    const char* Name() const override { return "daily rewards"; }
    std::vector<ContentFile> ContentFiles() const override {
        return {{"spinwheel", false}, {"dailyreward", false}, {"achievements", false}};
    }
    std::vector<std::string> StoreKeys() const override;
    void RegisterActions(ActionRegistry& registry) override;
    void ReadContent(const Content& content) override;
    void Build(BuildContext& context) override;

    // Bottom-bar places: after the upgrades, smithies and items.
    static constexpr int kWheelOrder = 30;
    static constexpr int kDailyOrder = 50;
    static constexpr int kAchievementsOrder = 60;

  private:
    DailyRewardsContent content_;
};

}  // namespace yr
