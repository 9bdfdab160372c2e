#pragma once
#include <memory>
#include <string>
#include <vector>

namespace yr {

class Content;
class CurrencyController;
class MergeManager;
class Node;
class Scene;
class ShopsScreen;
class TimeSinceAwayHandler;
class TutorialInfo;
class UnlockCelebration;
class UpgradeController;
class UpgradeScreen;
class UIScreen;

// The rows of the upgrade screen as the content describes them.
struct UpgradeRowText {
    std::string title;
    std::string descriptionFormat;
    double baseValue = 0.0;
    double multiplier = 0.0;
};

// The upgrade screen, its five rows and tabs, wired to the controller. Its information button
// opens the pop-ups of the tutorial built later, once it is in `info`.
UpgradeScreen* BuildUpgradeScreen(Scene& scene, Node* screens, UpgradeController* upgrades,
                                  const std::vector<UpgradeRowText>& rows,
                                  std::shared_ptr<TutorialInfo*> info);
// The shops screen with one button per smithy.
ShopsScreen* BuildShopsScreen(Scene& scene, Node* screens, MergeManager& board,
                              CurrencyController& currency, UnlockCelebration* celebration);
// The away screen with its amount, collect and double buttons, wired to the handler.
UIScreen* BuildAwayScreen(Scene& scene, Node* screens, TimeSinceAwayHandler* away,
                          const MergeManager& board);

}  // namespace yr
