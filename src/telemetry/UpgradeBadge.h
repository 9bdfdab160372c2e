#pragma once
#include "platform/Component.h"
#include "shell/IBadgeSource.h"

namespace yr {

// The upgrades button's badge: ready while the cheapest gold upgrade is affordable.
class UpgradeBadge : public Component, public IBadgeSource {
  public:
    static constexpr int kUpgradesButtonOrder = 0;
    std::string BadgeId() const override { return "upgrade"; }
    int BadgeButtonOrder() const override { return kUpgradesButtonOrder; }
    bool BadgeReady() override;
};

}  // namespace yr
