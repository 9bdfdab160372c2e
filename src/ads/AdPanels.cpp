/*
 * Builds the advert screens in code: a panel for a network's video, one for the house advert, and
 * the notice for an advert closed early. Each builder makes the nodes, hands the service or
 * component the parts it will drive, and returns it with its panel hidden. The video and house
 * components sit on nodes outside their panels, while the toast sits on its own panel.
 */
#include "ads/AdPanels.h"

#include "ads/TestAd.h"
#include "platform/DesktopRewardedVideo.h"
#include "platform/Random.h"
#include "platform/lang/Translator.h"
#include "shell/Toast.h"
#include "shell/WidgetFactory.h"

namespace yr {

namespace {

using namespace widgets;
constexpr float kAdvertZ = 500.0f;  // above every screen and pop-up
constexpr Color kAdvertBack{0.05f, 0.05f, 0.08f, 0.97f};
constexpr Vec2 kCloseSize{200.0f, 70.0f};
constexpr Vec2 kWideSize{220.0f, 70.0f};

// The shared backdrop fills the canvas and is a raycast target, so touches stop here instead of
// reaching the screen below.
Node* MakeAdvertBack(Scene& scene, Node* parent, const std::string& name) {
    Node* panel = MakeNode(scene, name, parent, {0.0f, 0.0f}, kCanvas);
    panel->z = kAdvertZ;
    panel->raycastTarget = true;
    panel->AddComponent<Image>()->color = kAdvertBack;
    return panel;
}

constexpr const char* kWatchToTheEnd = TrMark("Watch to the end for the reward: closing early gives none");

}  // namespace

// The network name prefixes every node and also picks the failure stream, so each network needs a
// different name to keep its own draws.
DesktopRewardedVideo* BuildNetworkPanel(Scene& scene, Node* parent, const std::string& network,
                                        const std::string& title) {
    Node* panel = MakeAdvertBack(scene, parent, network + "AdvertPanel");
    // The service loads while its panel is hidden, so it lives on a node of its own.
    auto* service =
        scene.CreateNode(network + "RewardedVideo")->AddComponent<DesktopRewardedVideo>();
    service->panel = panel;
    // Each run's seed gives its own failures; the draws still leave the game's chances alone.
    service->SeedFailures(Random::StreamSeed(network + " failures"));
    MakeText(scene, network + "AdvertTitle", panel, {0.0f, -330.0f}, {480.0f, 60.0f}, title, 30.0f);
    MakePicture(scene, network + "AdvertPicture", panel, {0.0f, -40.0f}, {360.0f, 360.0f},
                "icon/ad");
    service->countdownText = MakeText(scene, network + "AdvertCountdown", panel, {0.0f, 200.0f},
                                      {440.0f, 44.0f}, "", 28.0f);
    MakeText(scene, network + "AdvertRule", panel, {0.0f, 250.0f}, {480.0f, 34.0f}, kWatchToTheEnd,
             18.0f)
        ->color = Color::FromHex(0xC9C2BA);
    // The button holds a bare pointer to the service, so the service's node has to live as long as
    // the button can be pressed.
    service->closeButton = MakeButton(scene, network + "AdvertClose", panel, {0.0f, 330.0f},
                                      kCloseSize, "Close", [service] { service->PressClose(); });
    // Hidden only once its children are in place; showing it is left to the service, which holds
    // the panel.
    panel->SetActive(false);
    return service;
}

TestAd* BuildHouseAdvert(Scene& scene, Node* parent, AudioManager& audio, StatTracker& stats) {
    Node* panel = MakeAdvertBack(scene, parent, "HouseAdvertPanel");
    auto* house = scene.CreateNode("TestAd")->AddComponent<TestAd>(audio, stats);
    house->adPanel = panel;
    MakeText(scene, "HouseAdvertTitle", panel, {0.0f, -330.0f}, {480.0f, 90.0f},
             "From the makers of Yarrowen", 24.0f);
    house->screenImage =
        MakePicture(scene, "HouseAdvertClip", panel, {0.0f, -40.0f}, {400.0f, 400.0f}, "clip/0");
    Node* bar = MakeNode(scene, "HouseAdvertBar", panel, {0.0f, 200.0f}, {400.0f, 16.0f});
    bar->AddComponent<Image>()->color = Color::FromHex(0x2A2320);
    // The fill is a child of the bar with the same size and centre, so it covers the bar exactly
    // when full. It starts at 0; a fillAmount of 0.25 would show 100 of the 400 units.
    house->closeFill =
        MakePicture(scene, "HouseAdvertFill", bar, {0.0f, 0.0f}, {400.0f, 16.0f}, "");
    house->closeFill->color = Color::FromHex(0x6FCF4A);
    house->closeFill->fill = FillMethod::Horizontal;
    house->closeFill->fillAmount = 0.0f;
    // The two buttons are 220 wide and centred at -120 and 120, so they span -230 to -10 and 10 to
    // 230, with a gap of 20 between them.
    house->targetButton = MakeButton(
        scene, "HouseAdvertGet", panel, {-120.0f, 330.0f}, kWideSize, "Get the game",
        [house] { house->OpenTarget(); }, 20.0f);
    // Closing goes through Complete, so the house component decides the outcome, not the button.
    house->closeButton = MakeButton(scene, "HouseAdvertClose", panel, {120.0f, 330.0f}, kWideSize,
                                    "Close", [house] { house->Complete(); });
    panel->SetActive(false);
    return house;
}

Toast* BuildNoRewardNotice(Scene& scene, Node* parent) {
    // Over the screen the advert was for, taking no touch, gone by itself.
    Node* panel = MakeNode(scene, "AdvertNoReward", parent, {0.0f, 412.0f}, {440.0f, 84.0f});
    // One step above the advert panels, so the notice is not covered if one of them is still
    // showing.
    panel->z = kAdvertZ + 1.0f;
    panel->AddComponent<Image>()->sprite = "panel";
    auto* toast = panel->AddComponent<Toast>();
    MakeText(scene, "AdvertNoRewardText", panel, {0.0f, 0.0f}, {410.0f, 72.0f},
             "Closed before its end: no reward this time", 20.0f);
    panel->SetActive(false);
    return toast;
}

}  // namespace yr
