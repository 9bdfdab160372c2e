/*
 * Loads the lucky box templates from content, then creates the manager and its screen from them.
 * ReadContent has to run before Build, because Build copies the parsed templates and reveal delay
 * into the manager and sizes the screen's grid by them. RegisterActions binds action names to the
 * manager's methods, which is how rewards elsewhere reach it.
 */
#include "rewards/LuckyBoxFeature.h"

#include <algorithm>

#include "board/Rune.h"
#include "foundation/Analytics.h"
#include "foundation/StatTracker.h"
#include "foundation/Store.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/Content.h"
#include "platform/Scene.h"
#include "progression/RuneManager.h"
#include "rewards/LuckyBoxKeys.h"
#include "rewards/LuckyBoxManager.h"
#include "rewards/LuckyBoxScreenBuilder.h"
#include "shell/AudioManager.h"
#include "shell/ScreenStack.h"

namespace yr {
namespace {

constexpr const char* kFile = "luckyboxes";
constexpr const char* kFileName = "luckyboxes.json";

// Reads one entry of "boxes". The tier is range-checked before the cast, since it later indexes
// name tables and keys the manager's dictionary.
LuckyBoxTemplate ReadBox(const ContentReader& r) {
    LuckyBoxTemplate box;
    const int tier = r.Int("tier");
    if (tier < 0 || tier >= kTierCount) r.Fail("\"tier\" must be 0 to 4");
    box.tier = static_cast<Tier>(tier);
    box.sprite = r.Text("sprite");
    for (const auto& n : r.Array("format")) {
        // A whole number here means a JSON integer: 2 passes, while 2.0 is stored as a float and
        // is refused.
        if (!n.is_number_integer() || n.get<int>() < 0)
            r.Fail("\"format\" must hold whole numbers");
        box.format.push_back(n.get<int>());
    }
    // Position matters: entry i is the weight of rune tier i. The weights need not add up to 1, as
    // the draw scales by their sum.
    for (const auto& w : r.Array("probabilities")) {
        if (!w.is_number() || w.get<float>() < 0) r.Fail("\"probabilities\" must hold weights");
        box.probabilities.push_back(w.get<float>());
    }
    return box;
}

}  // namespace

std::vector<std::string> LuckyBoxFeature::StoreKeys() const {
    return {kBoxQueueKey};
}

// Old values are reset first, so a second read does not append to the first. Without the file the
// template list stays empty, and the manager then refuses to open boxes.
void LuckyBoxFeature::ReadContent(const Content& content) {
    templates_.clear();
    revealDelay_ = 0.3f;
    if (!content.Has(kFile)) return;
    ContentReader root(content.File(kFile), kFileName, "");
    revealDelay_ = static_cast<float>(root.Number("revealDelay", revealDelay_));
    if (revealDelay_ < 0) root.Fail("\"revealDelay\" must not be negative");
    const auto& boxes = root.Array("boxes");
    for (size_t i = 0; i < boxes.size(); ++i)
        templates_.push_back(ReadBox(root.Child(boxes[i], "boxes[" + std::to_string(i) + "]")));
}

void LuckyBoxFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    auto* manager =
        scene.CreateNode("LuckyBoxManager")
            ->AddComponent<LuckyBoxManager>(context.Get<RuneManager>(), context.Get<Store>(),
                                            context.Get<AudioManager>(), context.Get<Analytics>(),
                                            context.Get<StatTracker>());
    // The manager's Awake builds its dictionary from boxTemplates, so they must be in place before
    // it runs.
    manager->boxTemplates = templates_;
    manager->revealDelay = revealDelay_;
    context.Provide(manager);
    // The grid must hold the largest box in both directions. Formats {2,3} and {1,1,1} give 3 rows
    // of 3 places; with no templates it is 1 by 1.
    int rows = 1, places = 1;
    for (const LuckyBoxTemplate& box : templates_) {
        rows = std::max(rows, static_cast<int>(box.format.size()));
        for (int n : box.format) places = std::max(places, n);
    }
    BuildLuckyBoxScreen(scene, context.Get<ScreenStack>().Root(), manager, rows, places);
}

void LuckyBoxFeature::RegisterActions(ActionRegistry& registry) {
    using L = LuckyBoxManager;
    registry.Bind<&L::OpenMenuAt>("LuckyBoxManager.OpenMenu", {{0, kTierCount - 1}});
    // Setup has two overloads, so the cast picks the one that takes the tier text.
    registry.Bind<static_cast<void (L::*)(const std::string&)>(&L::Setup)>("LuckyBoxManager.Setup");
    registry.Bind<&L::TapOpen>("LuckyBoxManager.TapOpen");
    registry.Bind<&L::PressDone>("LuckyBoxManager.PressDone");
    registry.Bind<&L::ClosePopup>("LuckyBoxManager.ClosePopup");
    registry.Bind<&L::DEBUGOpenRandomBox>("LuckyBoxManager.DEBUGOpenRandomBox");
}

}  // namespace yr
