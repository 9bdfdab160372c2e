#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Singleton.h"
#include "rewards/Achievement.h"
#include "shell/IBadgeSource.h"

namespace yr {

class AchievementSlot;
class CurrencyController;
class LayoutGroup;
class Node;
class StatTracker;
class Store;
class UIScreen;

// The achievements and their rows: loads each one's tier, refreshes the rows (every second
// while the screen is open), pays a claimed tier in gems and tells the notices whether any
// reward is ready.
class AchievementController : public Component,
                              public SceneInstance<AchievementController>,
                              public IBadgeSource {
  public:
    AchievementController(const StatTracker& stats, CurrencyController& currency, Store& store)
        : stats_(stats), currency_(currency), store_(store) {}

    // The achievements button wears a badge while a reward is ready.
    std::string BadgeId() const override { return "achievement"; }
    int BadgeButtonOrder() const override;
    bool BadgeReady() override { return GetAchievementReady(); }
    static constexpr int kTierLimit = 5;

    void Awake() override;
    void Start() override;
    // Indexes the achievements by id and makes a row for each; the first of an id wins.
    void BuildRows();

    void OpenScreen();
    void ResetSlots() { Setup(); }
    void Setup();
    bool GetAchievementReady() const;
    // Pays the current tier when its requirement is met, then moves to the next tier.
    void Claim(const std::string& id);
    const Achievement* Find(const std::string& id) const;
    static std::string StoreKey(const std::string& id);

    std::vector<Achievement> achievements;
    std::map<std::string, Achievement*> achievementDictionary;
    std::vector<AchievementSlot*> achievementSlots;
    std::map<std::string, AchievementSlot*> achievementSlotDictionary;
    // Makes the row of one achievement under `parent`.
    std::function<AchievementSlot*(Node* parent, const Achievement& achievement)>
        achievementSlotTemplate;
    Node* parent = nullptr;
    UIScreen* achievementScreen = nullptr;
    const CurrencyController& Currency() const { return currency_; }

  private:
    Routine RefreshWhileOpen();
    double StatValue(const std::string& id) const;

    const StatTracker& stats_;
    CurrencyController& currency_;
    Store& store_;
};

}  // namespace yr
