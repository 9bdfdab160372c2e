#include "progression/SoulGemMenuFeature.h"

#include "board/MergeManager.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/Content.h"
#include "platform/Scene.h"
#include "progression/HeartsGoal.h"
#include "progression/SoulGemMenu.h"
#include "progression/SoulGemMenuScreen.h"
#include "progression/UpgradeController.h"
#include "shell/HudBar.h"
#include "shell/ScreenStack.h"

namespace yr {

void SoulGemMenuFeature::ReadContent(const Content& content) {
    if (!content.Has("prestige")) return;
    ContentReader r(content.File("prestige"), "prestige.json", "prestige");
    requirement_ = r.Number("requirement", requirement_);
    if (requirement_ < 1.0) r.Fail("\"requirement\" must be at least 1 heart");
}

void SoulGemMenuFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    SoulGemMenu* menu = BuildSoulGemMenu(scene, context.Get<ScreenStack>().Root(), requirement_);
    MergeManager* board = context.Find<MergeManager>();
    if (board) menu->upgradeController = board->upgradeController;
    HudBar* hud = context.Find<HudBar>();
    if (hud && board) board->resetButton = BuildPrestigeButton(scene, hud->TopBar(), menu);
    scene.CreateNode("HeartsGoal")->AddComponent<HeartsGoal>()->menu = menu;
}

void SoulGemMenuFeature::RegisterActions(ActionRegistry& registry) {
    registry.Bind<&SoulGemMenu::Open>("SoulGemMenu.Open");
    registry.Bind<&SoulGemMenu::OpenPopup>("SoulGemMenu.OpenPopup");
    registry.Bind<&SoulGemMenu::ClosePopup>("SoulGemMenu.ClosePopup");
    registry.Bind<&SoulGemMenu::KickOffReset>("SoulGemMenu.KickOffReset");
}

}  // namespace yr
