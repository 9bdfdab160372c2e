/*
 * Assembles the wheel, calendar and achievements from the content read earlier. ReadContent has to
 * run before StoreKeys and Build, which both draw on content_. For each feature Build creates the
 * manager, copies its content in and then builds its screen, which stores widget pointers back in
 * the manager. RegisterActions makes the managers' methods reachable by name.
 */
#include "rewards/DailyRewardsFeature.h"

#include "foundation/CurrencyController.h"
#include "foundation/StatTracker.h"
#include "foundation/Store.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "rewards/AchievementController.h"
#include "rewards/DailyReward.h"
#include "rewards/DailyRewardsKeys.h"
#include "rewards/DailyRewardsScreens.h"
#include "rewards/SpinWheel.h"
#include "shell/HudBar.h"
#include "shell/ScreenStack.h"
#include "shell/UIScreen.h"
#include "shell/WidgetFactory.h"

namespace yr {

std::vector<std::string> DailyRewardsFeature::StoreKeys() const {
    // Five fixed keys come first, then one per configured achievement, so three achievements give
    // eight keys.
    std::vector<std::string> keys{kDailySpinsKey, kLastSpinKey, kSpinPrizeKey, kLastClaimKey,
                                  kClaimTimeKey};
    for (const Achievement& a : content_.achievements)
        keys.push_back(AchievementController::StoreKey(a.id));
    return keys;
}

void DailyRewardsFeature::ReadContent(const Content& content) {
    content_ = DailyRewardsContent::Read(content);
}

void DailyRewardsFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    Node* screens = context.Get<ScreenStack>().Root();
    // The bar may be absent. Managers and screens are built all the same, and just the bottom
    // buttons and the calendar's notice are left out.
    HudBar* hud = context.Find<HudBar>();

    CurrencyController& currency = context.Get<CurrencyController>();
    Store& store = context.Get<Store>();
    auto* wheel = scene.CreateNode("SpinWheel")->AddComponent<SpinWheel>(currency, store);
    context.Provide(wheel);
    // Must be filled before BuildWheelScreen, which makes one icon per entry; a sector added
    // afterwards would have no picture.
    wheel->rewards = content_.sectors;
    wheel->spinCurve = content_.spinCurve;
    wheel->pointerCurve = content_.pointerCurve;
    wheel->min = content_.pointerMin;
    wheel->max = content_.pointerMax;
    UIScreen* wheelScreen = BuildWheelScreen(scene, screens, wheel);

    auto* daily = scene.CreateNode("DailyReward")->AddComponent<DailyReward>(currency, store);
    context.Provide(daily);
    // Set before the screen is built, because that makes one tile per day and RefreshTiles later
    // pairs tiles with days by index.
    daily->allRewards = content_.days;
    UIScreen* dailyScreen = BuildDailyRewardScreen(scene, screens, daily);

    auto* achievements =
        scene.CreateNode("AchievementController")
            ->AddComponent<AchievementController>(context.Get<StatTracker>(), currency, store);
    context.Provide(achievements);
    achievements->achievements = content_.achievements;
    UIScreen* achievementsScreen = BuildAchievementsScreen(scene, screens, achievements);
    // Comes after the screen builder, which gives the controller its parent node and the function
    // that makes a row.
    achievements->BuildRows();

    if (!hud) return;
    // The buttons open the screens through their managers, which bring them up to date.
    if (!wheel->rewards.empty()) {
        Button* b = hud->AddBottomButton(kWheelOrder, "SpinWheelButton", "icon/wheel", "Wheel",
                                         wheelScreen, Key::W);
        // Without this, a listener the bar attached for the screen would run as well as OpenMenu.
        b->RemoveAllListeners();
        // The listener holds a plain pointer, so the wheel has to live as long as the button does.
        b->AddListener([wheel] { wheel->OpenMenu(); });
    }
    if (!daily->allRewards.empty()) {
        Button* b = hud->AddBottomButton(kDailyOrder, "DailyRewardButton", "icon/calendar", "Daily",
                                         dailyScreen);
        b->RemoveAllListeners();
        b->AddListener([daily] { daily->OpenMenu(); });
        // With no bar or an empty calendar this pointer stays null, which is why DailyReward tests
        // it before use.
        daily->notificationSymbol = widgets::MakeMarker(
            scene, "DailyRewardNotice", b->GetNode(), {30.0f, -30.0f}, {26.0f, 26.0f}, "ui/badge");
    }
    if (!achievements->achievements.empty()) {
        Button* b = hud->AddBottomButton(kAchievementsOrder, "AchievementsButton", "icon/trophy",
                                         "Goals", achievementsScreen);
        b->RemoveAllListeners();
        b->AddListener([achievements] { achievements->OpenScreen(); });
    }
}

// The strings are the lookup names and are independent of the C++ names: a method can be renamed
// freely, but changing its string breaks whatever refers to it.
void DailyRewardsFeature::RegisterActions(ActionRegistry& registry) {
    registry.Bind<&SpinWheel::FreeSpin>("SpinWheel.FreeSpin");
    registry.Bind<&SpinWheel::BuySpin>("SpinWheel.BuySpin");
    registry.Bind<&SpinWheel::Spin>("SpinWheel.Spin");
    registry.Bind<&SpinWheel::Claim>("SpinWheel.Claim");
    registry.Bind<&SpinWheel::OpenMenu>("SpinWheel.OpenMenu");
    registry.Bind<&SpinWheel::SetupScreen>("SpinWheel.SetupScreen");

    registry.Bind<&DailyReward::OpenMenu>("DailyReward.OpenMenu");
    registry.Bind<&DailyReward::Close>("DailyReward.Close");
    registry.Bind<&DailyReward::ClaimToday>("DailyReward.ClaimToday");
    // OpenPopup also checks the index against the calendar's real length, so 50 in a calendar of 7
    // days does nothing.
    registry.Bind<&DailyReward::OpenPopup>("DailyReward.OpenPopup", {{0, 999}});
    registry.Bind<&DailyReward::ClosePopup>("DailyReward.ClosePopup");
    registry.Bind<&DailyReward::ClaimSelected>("DailyReward.ClaimSelected");

    registry.Bind<&AchievementController::OpenScreen>("AchievementController.OpenScreen");
    registry.Bind<&AchievementController::Claim>("AchievementController.Claim");
    registry.Bind<&AchievementController::ResetSlots>("AchievementController.ResetSlots");
}

}  // namespace yr
