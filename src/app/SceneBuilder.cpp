/*
 * Lists the game's features and drives them through the passes that turn content into a running
 * scene. The same FeatureList is walked in the same order for content files, reading, building,
 * finishing and store claims. What is built is shared by type through the BuildContext, which also
 * hands back the Store and the smithy catalogue at the end. RegisterAllActions is a separate step
 * on the same registry; BuildGameScene does not call it.
 */
#include "app/SceneBuilder.h"

#include "ads/AdsFeature.h"
#include "art/ArtFeature.h"
#include "board/BoardFeature.h"
#include "board/GameSettingsFeature.h"
#include "board/ItemScreensFeature.h"
#include "board/SaveTextFeature.h"
#include "board/SmithyCatalogue.h"
#include "foundation/FoundationFeature.h"
#include "foundation/Store.h"
#include "foundation/StoreFeature.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/Camera.h"
#include "platform/Content.h"
#include "platform/ContentUsage.h"
#include "platform/Scene.h"
#include "platform/lang/LanguageChoice.h"
#include "progression/EpicUpgradeFeature.h"
#include "progression/ProgressionFeature.h"
#include "progression/RunesFeature.h"
#include "progression/SoulGemMenuFeature.h"
#include "rewards/BonusManagerFeature.h"
#include "rewards/BoostFeature.h"
#include "rewards/DailyRewardsFeature.h"
#include "rewards/LuckyBoxFeature.h"
#include "rewards/VaultFeature.h"
#include "shell/HudFeature.h"
#include "shell/KeysFeature.h"
#include "shell/ShellFeature.h"
#include "shell/TutorialFeature.h"
#include "telemetry/StatisticsFeature.h"
#include "telemetry/TelemetryFeature.h"

namespace yr {

// A feature's place in this list is its place in each later pass, so moving a line moves that
// feature's reading, building and finishing together. StoreFeature stands first and so is built
// before the others.
FeatureList GameFeatures() {
    FeatureList features;
    features.push_back(std::make_unique<StoreFeature>());
    features.push_back(std::make_unique<FoundationFeature>());
    features.push_back(std::make_unique<ShellFeature>());
    features.push_back(std::make_unique<HudFeature>());
    features.push_back(std::make_unique<BoardFeature>());
    features.push_back(std::make_unique<ArtFeature>());
    features.push_back(std::make_unique<ItemScreensFeature>());
    features.push_back(std::make_unique<ProgressionFeature>());
    features.push_back(std::make_unique<EpicUpgradeFeature>());
    features.push_back(std::make_unique<VaultFeature>());
    features.push_back(std::make_unique<BonusManagerFeature>());
    features.push_back(std::make_unique<SoulGemMenuFeature>());
    features.push_back(std::make_unique<RunesFeature>());
    features.push_back(std::make_unique<LuckyBoxFeature>());
    features.push_back(std::make_unique<AdsFeature>());
    features.push_back(std::make_unique<BoostFeature>());
    features.push_back(std::make_unique<GameSettingsFeature>());
    features.push_back(std::make_unique<SaveTextFeature>());
    features.push_back(std::make_unique<DailyRewardsFeature>());
    features.push_back(std::make_unique<TutorialFeature>());
    features.push_back(std::make_unique<TelemetryFeature>());
    features.push_back(std::make_unique<StatisticsFeature>());
    features.push_back(std::make_unique<KeysFeature>());
    return features;
}

void RegisterAllActions(const FeatureList& features, ActionRegistry& registry) {
    for (const auto& feature : features) feature->RegisterActions(registry);
}

namespace {

// Every store key the features claim, with the per-smithy keys of the smithies built.
StoreClaims ClaimsOf(const FeatureList& features, const SmithyCatalogue* catalogue) {
    StoreClaims claims;
    for (const auto& feature : features) {
        for (const std::string& key : feature->StoreKeys()) claims.ClaimKey(key);
        for (const std::string& suffix : feature->SmithyKeySuffixes()) claims.ClaimSuffix(suffix);
    }
    // Without a catalogue the claims still hold the plain keys and the suffixes, but no smithy
    // ids.
    if (catalogue)
        for (const Smithy& smithy : catalogue->smithies) claims.AddSmithy(smithy.id);
    return claims;
}

}  // namespace

void BuildGameScene(Scene& scene, const Content& content, const FeatureList& features,
                    ActionRegistry& registry, LanguageChoice* languages) {
    registry.BeginBuild();
    // Gathered from the whole list before the check, which therefore comes ahead of the first
    // ReadContent and the first node.
    std::vector<ContentFile> files;
    for (const auto& feature : features)
        for (ContentFile file : feature->ContentFiles()) files.push_back(std::move(file));
    content.CheckFiles(files);

    // Created ahead of the first ReadContent and asked after the last Finish, so content may be
    // read in any of the three passes and still come before the check.
    ContentUsage usage;
    for (const auto& feature : features) feature->ReadContent(content);
    BuildContext context(scene, content);
    if (languages) context.Provide(languages);
    Node* cameraNode = scene.CreateNode("Main Camera");
    cameraNode->AddComponent<Camera>();
    for (const auto& feature : features) feature->Build(context);
    // A loop of its own: by the first Finish each feature has been built, so Finish can rely on
    // objects of features later in the list.
    for (const auto& feature : features) feature->Finish(context);
    usage.CheckAllRead(content);
    // The registry takes its targets from the finished context first, as the check that follows is
    // about what the built scene can run.
    registry.UseTargets(context);
    registry.CheckContentCalls();
    if (Store* store = context.Find<Store>())
        store->SetClaims(ClaimsOf(features, context.Find<SmithyCatalogue>()));
}

}  // namespace yr
