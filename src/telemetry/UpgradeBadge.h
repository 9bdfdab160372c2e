#pragma once
#include "platform/Component.h"
#include "shell/IBadgeSource.h"

namespace yr {

class MergeManager;

// The upgrades button's badge: ready while the cheapest gold upgrade is affordable.
class UpgradeBadge : public Component, public IBadgeSource {
  public:
    static constexpr int kUpgradesButtonOrder = 0;

    explicit UpgradeBadge(const MergeManager& board) : board_(board) {}

    std::string BadgeId() const override { return "upgrade"; }
    int BadgeButtonOrder() const override { return kUpgradesButtonOrder; }
    bool BadgeReady() override;

  private:
    const MergeManager& board_;
};

}  // namespace yr
