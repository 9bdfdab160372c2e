#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Singleton.h"
#include "progression/EpicUpgrade.h"

namespace yr {

class Analytics;
class Button;
class CurrencyController;
class Image;
class Label;
class MergeManager;
class Node;
class ScrollView;
class UIScreen;

// The epic tab of the upgrade screen: shows the pop-up of the upgrade the player taps and
// sells it for gems, running its bound action. It keeps no record of what was bought.
class EpicUpgradeController : public Component, public SceneInstance<EpicUpgradeController> {
  public:
    static constexpr float kBoxPos = 0.75625f;

    EpicUpgradeController(const MergeManager& board, CurrencyController& currency,
                          Analytics& analytics)
        : board_(board), currency_(currency), analytics_(analytics) {}

    void Awake() override;

    void Select(const std::string& id);
    void Purchase();
    void OpenOnInstant();
    void OpenOnBoxes();

    // "Nhrs": the gold N hours of income are worth (within the offline cap); a number: in
    // the game's number style; anything else unchanged.
    std::string ParseAmount(const std::string& text) const;
    const EpicUpgrade* Find(const std::string& id) const;

    std::vector<EpicUpgrade> epicUpgrades;
    std::map<std::string, const EpicUpgrade*> epicDictionary;
    UIScreen* popupObject = nullptr;
    Label* popupDescription = nullptr;
    Node* currencyObject = nullptr;
    Label* currencyText = nullptr;
    Image* currencyIcon = nullptr;
    std::string goldIcon = "icon/gold";
    std::string gemIcon = "icon/gem";
    Label* costText = nullptr;
    Button* purchaseButton = nullptr;
    ScrollView* content = nullptr;
    float boxPos = kBoxPos;
    std::string selectedID;

  private:
    void ScrollToNormalised(float position);
    std::string Format(double value) const;

    const MergeManager& board_;
    CurrencyController& currency_;
    Analytics& analytics_;
};

}  // namespace yr
