/*
 * Turns ads.json into settings, and the settings into scene objects: a hub, three network
 * adapters, each driving its own panel, and the house advert. ReadContent only fills the feature's
 * own fields and Build copies them into the components, so content read after Build does not reach
 * the adverts already made. The hub is plugged into the shared Adverts object early in Build and
 * is given its four ad sources at the end, once they exist.
 */
#include "ads/AdsFeature.h"

#include <filesystem>

#include "ads/AdHub.h"
#include "ads/AdPanels.h"
#include "ads/EngineAdManager.h"
#include "ads/FBAdManager.h"
#include "ads/GenericAdManager.h"
#include "ads/TestAd.h"
#include "board/MergeManager.h"
#include "foundation/Adverts.h"
#include "foundation/StatTracker.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/Content.h"
#include "platform/Scene.h"
#include "shell/AudioManager.h"
#include "shell/ScreenStack.h"

namespace yr {

namespace {

constexpr const char* kFile = "ads.json";

// A missing key gives a default AdConfig, while an object that is there sets all three fields,
// each with its own fallback. An empty object therefore means disabled with weight 0, whatever
// defaults AdConfig itself carries.
AdConfig ReadConfig(const ContentReader& parent, const std::string& key) {
    AdConfig config;
    if (!parent.Has(key)) return config;
    ContentReader r = parent.Child(parent.Object(key), key);
    config.enabled = r.Bool("enabled", false);
    config.alwaysShowIfAvailable = r.Bool("alwaysShowIfAvailable", false);
    config.probabilityWeight = static_cast<float>(r.Number("probabilityWeight", 0.0));
    if (config.probabilityWeight < 0) r.Fail("\"probabilityWeight\" must not be negative");
    return config;
}

AdSettings ReadSettings(const ContentReader& root, const std::string& key) {
    AdSettings settings;
    if (!root.Has(key)) return settings;
    ContentReader r = root.Child(root.Object(key), key);
    settings.tovoAd = ReadConfig(r, "tovoAd");
    settings.engineAd = ReadConfig(r, "engineAd");
    settings.adMobAd = ReadConfig(r, "adMobAd");
    settings.facebook = ReadConfig(r, "facebook");
    return settings;
}

// A clip named without a scheme lives in the content folder.
std::string ClipUrl(const std::string& url, const std::string& contentDir) {
    // Any text holding "://" passes through untouched, so web addresses and ready-made file
    // addresses both work.
    if (url.find("://") != std::string::npos) return url;
    std::error_code ec;
    auto path = std::filesystem::absolute(std::filesystem::path(contentDir) / url, ec);
    return "file://" + (ec ? url : path.string());
}

}  // namespace

void AdsFeature::ReadContent(const Content& content) {
    // Without ads content the reader works on an empty object, so each lookup below takes its path
    // for a missing key.
    static const nlohmann::json kEmpty = nlohmann::json::object();
    const nlohmann::json& doc = content.Has("ads") ? content.File("ads") : kEmpty;
    ContentReader root(doc, kFile, "ads");
    device_ = ReadSettings(root, "deviceSettings");
    editor_ = ReadSettings(root, "editorSettings");
    // An absent section leaves the network as it was. A present one sets every field, falling back
    // to a 2 second load, no failures and a 5 second advert.
    auto readNetwork = [&](const std::string& key, Network& network) {
        if (!root.Has(key)) return;
        ContentReader r = root.Child(root.Object(key), key);
        network.id = r.Text("id", "");
        network.unit = r.Text("unit", "");
        network.title = r.Text("title", "Sponsored break");
        network.desktop.loadDelay = static_cast<float>(r.Number("loadDelay", 2.0));
        network.desktop.failureRate = static_cast<float>(r.Number("failureRate", 0.0));
        network.desktop.advertSeconds = static_cast<float>(r.Number("advertSeconds", 5.0));
        if (network.desktop.loadDelay < 0 || network.desktop.advertSeconds < 0)
            r.Fail("delays must not be negative");
        if (network.desktop.failureRate < 0 || network.desktop.failureRate > 1)
            r.Fail("\"failureRate\" is a share from 0 to 1");
    };
    readNetwork("adMob", adMob_);
    readNetwork("facebook", facebook_);
    readNetwork("engineAds", engine_);
    // Cleared first, so that reading the content again replaces the list instead of adding to it.
    house_.clear();
    if (root.Has("houseAdverts")) {
        const auto& list = root.Array("houseAdverts");
        for (size_t i = 0; i < list.size(); ++i) {
            ContentReader r = root.Child(list[i], "houseAdverts." + std::to_string(i));
            house_.push_back({ClipUrl(r.Text("videoURL"), content.Dir()), r.Text("appURL")});
        }
    }
    // The current value is its own fallback, so a missing key keeps the address already set.
    defaultTarget_ = root.Text("defaultTargetURL", defaultTarget_);
}

void AdsFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    ScreenStack* stack = context.Find<ScreenStack>();
    Node* root = scene.CreateNode("Ads");
    // The panels belong above the other screens, so they hang from the screen stack's root;
    // without a stack they fall back to the Ads node.
    Node* panels = stack ? stack->Root() : root;

    AudioManager& audio = context.Get<AudioManager>();
    StatTracker& stats = context.Get<StatTracker>();
    auto* hub = root->AddComponent<AdHub>(audio);
    context.Get<Adverts>().Plug(hub);
    MergeManager* board = &context.Get<MergeManager>();
    // The board is held as a plain pointer, so it must live for as long as the hub may call this.
    hub->onShowAd = [board] { board->NoteAdvertShown(); };
    hub->deviceSettings = device_;
    hub->editorSettings = editor_;
    hub->adSettings = device_;

    auto network = [&](const std::string& name, const Network& settings) {
        auto* service = BuildNetworkPanel(scene, panels, name, settings.title);
        service->settings = settings.desktop;
        return service;
    };
    // The adapters use their service pointer and identifiers in Start, and do no setup there when
    // the pointer is null. These assignments must therefore be made before Start runs.
    auto* adMob = scene.CreateNode("GenericAdManager", root)->AddComponent<GenericAdManager>(stats);
    adMob->sdk = network("AdMob", adMob_);
    adMob->appId = adMob_.id;
    adMob->rewardedUnitId = adMob_.unit;
    auto* facebook = scene.CreateNode("FBAdManager", root)->AddComponent<FBAdManager>(stats);
    facebook->rewardedVideoAd = network("Facebook", facebook_);
    // The content's id serves as the placement here. The unit is read for every network but handed
    // on for AdMob alone.
    facebook->placementId = facebook_.id;
    auto* engine = scene.CreateNode("EngineAdManager", root)->AddComponent<EngineAdManager>(stats);
    engine->service = network("EngineAds", engine_);
    engine->gameId = engine_.id;
    TestAd* house = BuildHouseAdvert(scene, panels, audio, stats);
    context.Provide(house);
    house->urls = house_;
    // Holds only until TestAd::Setup picks an advert and puts that advert's own address in its
    // place, so it matters while the list is empty.
    house->targetURL = defaultTarget_;

    hub->noRewardNotice = BuildNoRewardNotice(scene, panels);
    hub->adMob = adMob;
    hub->facebookAd = facebook;
    hub->engineAd = engine;
    hub->tovoAd = house;
}

void AdsFeature::RegisterActions(ActionRegistry& registry) {
    registry.Bind<&TestAd::Complete>("TestAd.Complete");
    registry.Bind<&TestAd::Skip>("TestAd.Skip");
    registry.Bind<&TestAd::OpenTarget>("TestAd.OpenTarget");
}

}  // namespace yr
