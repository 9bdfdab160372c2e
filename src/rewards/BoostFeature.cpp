/*
 * Turns the boost content into checked templates and builds the boost controller with its button
 * and screens. ReadContent rebuilds the template list, and Build passes it on, so reading has to
 * come first. An empty list switches the whole feature off. Content that is present must describe
 * each kind of boost exactly once.
 */
#include "rewards/BoostFeature.h"

#include <set>

#include "board/MergeManager.h"
#include "foundation/Adverts.h"
#include "foundation/Analytics.h"
#include "foundation/StatTracker.h"
#include "foundation/Store.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/Content.h"
#include "platform/Scene.h"
#include "rewards/BoostController.h"
#include "rewards/BoostKeys.h"
#include "rewards/BoostScreens.h"
#include "shell/DebugManager.h"
#include "shell/HudBar.h"
#include "shell/ScreenStack.h"

namespace yr {

namespace {

// The position in this list is cast to BoostType, so the order must match the enum's values and
// the length must cover kBoostTypeCount.
constexpr const char* kKinds[] = {"Level", "Speed", "Income", "Merge"};

MagnitudeTimePair ReadPair(const ContentReader& r) {
    MagnitudeTimePair pair;
    pair.magnitude = static_cast<float>(r.Number("magnitude"));
    pair.time = static_cast<float>(r.Number("time"));
    return pair;
}

}  // namespace

std::vector<std::string> BoostFeature::StoreKeys() const {
    return {kSuperCooldownKey};
}

void BoostFeature::ReadContent(const Content& content) {
    // Cleared first, so reading again replaces the templates instead of adding to them, and
    // content without boosts leaves the list empty.
    templates_.clear();
    if (!content.Has("boosts")) return;
    ContentReader root(content.File("boosts"), "boosts.json", "boosts");
    const auto& list = root.Array("boostTemplates");
    std::set<std::string> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        // The path carries the position, as in "boostTemplates.0", so an error can point to the
        // entry it concerns.
        ContentReader r = root.Child(list[i], "boostTemplates." + std::to_string(i));
        BoostTemplate entry;
        const std::string kind = r.Text("boostType");
        int index = -1;
        for (int k = 0; k < kBoostTypeCount; ++k)
            if (kind == kKinds[k]) index = k;
        // The cast to BoostType below relies on Fail not returning, since -1 stands for no kind.
        if (index < 0) r.Fail("\"boostType\" is Level, Speed, Income or Merge, not " + kind);
        if (!seen.insert(kind).second) r.Fail("a second template of kind " + kind);
        entry.boostType = static_cast<BoostType>(index);
        const auto& configs = r.Array("boostConfigs");
        if (configs.empty()) r.Fail("\"boostConfigs\" needs at least one variant");
        for (size_t c = 0; c < configs.size(); ++c) {
            ContentReader cr = r.Child(configs[c], "boostConfigs." + std::to_string(c));
            BoostDataWrapper wrapper;
            wrapper.probability = static_cast<float>(cr.Number("probability"));
            // These are relative weights, so they need not be given as fractions of one; zero is
            // accepted.
            if (wrapper.probability < 0) cr.Fail("\"probability\" must not be negative");
            wrapper.data = ReadPair(cr.Child(cr.Object("data"), "data"));
            entry.boostConfigs.push_back(wrapper);
        }
        entry.superchargeConfig =
            ReadPair(r.Child(r.Object("superchargeConfig"), "superchargeConfig"));
        templates_.push_back(std::move(entry));
    }
    // Unknown and repeated kinds are refused above, so a full count here means that none is
    // missing.
    if (seen.size() != kBoostTypeCount)
        root.Fail("every kind of boost needs a template (Level, Speed, Income, Merge)");
}

void BoostFeature::Build(BuildContext& context) {
    if (templates_.empty()) return;  // a test scene without boosts
    Scene& scene = context.GetScene();
    // Filled by position, so the order must follow the fields of BoostParts. They are references,
    // which means the parts have to outlive the controller.
    const BoostParts parts{context.Get<MergeManager>(), context.Get<Store>(),
                           context.Get<Adverts>(),      context.Get<Analytics>(),
                           context.Get<StatTracker>(),  context.Get<DebugManager>()};
    auto* boosts = scene.CreateNode("BoostController")->AddComponent<BoostController>(parts);
    context.Provide(boosts);
    // The controller gets its own copy; later changes to templates_ do not reach it.
    boosts->boostTemplates = templates_;
    // Without a HUD the controller's button, particle and timer pointers stay null, and it tests
    // them before each use.
    if (HudBar* hud = context.Find<HudBar>()) BuildBoostButton(scene, *hud, boosts);
    BuildBoostScreens(scene, context.Get<ScreenStack>().Root(), boosts);
}

// The strings are the actions' names and stand apart from the C++ names: renaming a method does
// not rename its action.
void BoostFeature::RegisterActions(ActionRegistry& registry) {
    using B = BoostController;
    registry.Bind<&B::OpenBoostScreen>("BoostController.OpenBoostScreen");
    registry.Bind<&B::PressActivate>("BoostController.PressActivate");
    registry.Bind<&B::SkipSuper>("BoostController.SkipSuper");
    registry.Bind<&B::RunSuperBoost>("BoostController.RunSuperBoost");
    registry.Bind<&B::RunCurrentBoost>("BoostController.RunCurrentBoost");
}

}  // namespace yr
