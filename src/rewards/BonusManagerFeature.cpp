/*
 * Reads the settings of the board bonuses, builds the auto-merger, the bonus manager and the bonus
 * screen, and registers their actions. ReadContent fills the settings and Build copies them into
 * the components, so content has to be read first for its values to count. Build follows the
 * dependencies: first the auto-merger, then the manager that is handed it, then the screen whose
 * texts quote the manager's numbers.
 */
#include "rewards/BonusManagerFeature.h"

#include "board/MergeManager.h"
#include "foundation/Adverts.h"
#include "foundation/Analytics.h"
#include "foundation/Store.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/Content.h"
#include "platform/Scene.h"
#include "rewards/AutoMerger.h"
#include "rewards/AutoMergerKeys.h"
#include "rewards/BonusKeys.h"
#include "rewards/BonusManager.h"
#include "rewards/BonusScreen.h"
#include "shell/HudBar.h"
#include "shell/ScreenStack.h"

namespace yr {

std::vector<std::string> BonusManagerFeature::StoreKeys() const {
    return {bonus_keys::kFillCooldown, bonus_keys::kDoubleTime, auto_merger_keys::kAutoMergeTime};
}

// Each setting passes its present value as the fallback, so on a first read an entry left out, or
// content without bonuses, keeps the header's default, such as 12 for fillCount_.
void BonusManagerFeature::ReadContent(const Content& content) {
    if (!content.Has("bonuses")) return;
    ContentReader r(content.File("bonuses"), "bonuses.json", "bonuses");
    fillCount_ = r.Int("fillCount", fillCount_);
    fillCooldownMinutes_ = r.Int("fillCooldownMinutes", fillCooldownMinutes_);
    doubleMinutes_ = r.Int("doubleMinutes", doubleMinutes_);
    halfHourMinutes_ = r.Int("halfHourMinutes", halfHourMinutes_);
    doubleCapMinutes_ = r.Int("doubleCapMinutes", doubleCapMinutes_);
    autoMergeMinutes_ = r.Int("autoMergeMinutes", autoMergeMinutes_);
    // Checked once all six are read: zero passes, while -1 in any of them fails the read.
    for (int value : {fillCount_, fillCooldownMinutes_, doubleMinutes_, halfHourMinutes_,
                      doubleCapMinutes_, autoMergeMinutes_})
        if (value < 0) r.Fail("the bonuses' counts and minutes must not be negative");
}

void BonusManagerFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    MergeManager& board = context.Get<MergeManager>();
    Store& store = context.Get<Store>();
    auto* merger = scene.CreateNode("AutoMerger")->AddComponent<AutoMerger>(board, store);
    merger->minutes = autoMergeMinutes_;
    context.Provide(merger);
    auto* bonuses = scene.CreateNode("BonusManager")
                        ->AddComponent<BonusManager>(board, *merger, store, context.Get<Adverts>(),
                                                     context.Get<Analytics>());
    context.Provide(bonuses);
    // Set before BuildBonusScreen, which writes fillCount and doubleMinutes into its texts as it
    // runs; a later change would not reach those texts.
    bonuses->fillCount = fillCount_;
    bonuses->fillCooldownMinutes = fillCooldownMinutes_;
    bonuses->doubleMinutes = doubleMinutes_;
    bonuses->halfHourMinutes = halfHourMinutes_;
    bonuses->doubleCapMinutes = doubleCapMinutes_;
    // Without a HUD the screen is still built, but it gets neither the badges nor a bottom button.
    HudBar* hud = context.Find<HudBar>();
    BonusScreen* screen = BuildBonusScreen(scene, context.Get<ScreenStack>().Root(), hud, bonuses);
    if (hud) hud->AddBottomButton(20, "BonusButton", "icon/star", "Bonuses", screen, Key::B);
}

void BonusManagerFeature::RegisterActions(ActionRegistry& registry) {
    using B = BonusManager;
    registry.Bind<&B::OpenMenu>("BonusManager.OpenMenu");
    registry.Bind<&B::Fill>("BonusManager.Fill");
    registry.Bind<&B::Double>("BonusManager.Double");
    registry.Bind<&B::AutoMerge>("BonusManager.AutoMerge");
    registry.Bind<&B::ActivateFill>("BonusManager.ActivateFill");
    registry.Bind<&B::ActivateDoubleBoost>("BonusManager.ActivateDoubleBoost");
    registry.Bind<&B::ActivateAutoMerge>("BonusManager.ActivateAutoMerge");
    registry.Bind<&B::ActivateDoubleHalfHour>("BonusManager.ActivateDoubleHalfHour");
    registry.Bind<&AutoMerger::StartMerging>("AutoMerger.StartMerging");
}

}  // namespace yr
