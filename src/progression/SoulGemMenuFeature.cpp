/*
 * Wires the prestige reset into the game. ReadContent() may replace the default requirement, so it
 * has to run before Build(), which copies the value into the menu. Build() creates the hearts
 * screen, offers it to other features through the context, and connects it to the top bar and the
 * goal line where those exist.
 */
#include "progression/SoulGemMenuFeature.h"

#include "board/MergeManager.h"
#include "board/NextGoalLine.h"
#include "foundation/Analytics.h"
#include "foundation/CurrencyController.h"
#include "foundation/StatTracker.h"
#include "foundation/Store.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/Content.h"
#include "platform/Scene.h"
#include "progression/HeartsGoal.h"
#include "progression/SoulGemMenu.h"
#include "progression/SoulGemMenuScreen.h"
#include "progression/UpgradeController.h"
#include "shell/AudioManager.h"
#include "shell/HudBar.h"
#include "shell/ScreenStack.h"

namespace yr {

void SoulGemMenuFeature::ReadContent(const Content& content) {
    // Without the file the default of 25 hearts stays.
    if (!content.Has("prestige")) return;
    ContentReader r(content.File("prestige"), "prestige.json", "prestige");
    requirement_ = r.Number("requirement", requirement_);
    if (requirement_ < 1.0) r.Fail("\"requirement\" must be at least 1 heart");
}

void SoulGemMenuFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    MergeManager& board = context.Get<MergeManager>();
    // These are references, and the menu keeps them as long as it lives, so each of these objects
    // must outlive it.
    const PrestigeParts parts{context.Get<CurrencyController>(),
                              board,
                              context.Get<UpgradeController>(),
                              context.Get<AudioManager>(),
                              context.Get<Analytics>(),
                              context.Get<StatTracker>(),
                              context.Get<Store>()};
    SoulGemMenu* menu =
        BuildSoulGemMenu(scene, context.Get<ScreenStack>().Root(), requirement_, parts);
    context.Provide(menu);
    // The HUD is optional: without one no prestige button is built and the board's resetButton is
    // left as it was.
    if (HudBar* hud = context.Find<HudBar>())
        board.View().resetButton =
            BuildPrestigeButton(scene, hud->TopBar(), menu, context.Get<CurrencyController>());
    auto* goal =
        scene.CreateNode("HeartsGoal")->AddComponent<HeartsGoal>(context.Get<CurrencyController>());
    goal->menu = menu;
    if (NextGoalLine* line = context.Find<NextGoalLine>()) line->AddSource(goal);
}

void SoulGemMenuFeature::RegisterActions(ActionRegistry& registry) {
    // The names are plain strings, so renaming a method does not rename its action; whatever
    // refers to an action by name must be kept in step by hand.
    registry.Bind<&SoulGemMenu::Open, SoulGemMenu>("SoulGemMenu.Open");
    registry.Bind<&SoulGemMenu::OpenPopup>("SoulGemMenu.OpenPopup");
    registry.Bind<&SoulGemMenu::ClosePopup>("SoulGemMenu.ClosePopup");
    registry.Bind<&SoulGemMenu::KickOffReset>("SoulGemMenu.KickOffReset");
}

}  // namespace yr
