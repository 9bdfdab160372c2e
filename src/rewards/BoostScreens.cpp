#include "rewards/BoostScreens.h"

#include "platform/ParticleEmitter.h"
#include "platform/ProgressBar.h"
#include "rewards/BoostController.h"
#include "foundation/Layout.h"
#include "shell/UIScreen.h"
#include "shell/WidgetFactory.h"

namespace yr {

namespace {

using namespace widgets;
constexpr float kBoostButtonZ = 8.0f;  // over the board, under screens
constexpr Vec2 kButtonSize{76.0f, 76.0f};
constexpr Vec2 kBoostPanel{440.0f, 420.0f};
constexpr Vec2 kWideButton{300.0f, 70.0f};

}  // namespace

void BuildBoostButton(Scene& scene, BoostController* boosts) {
    Node* node = scene.CreateNode("BoostButton");
    node->position = layout::kBoostButton;
    node->size = kButtonSize;
    node->z = kBoostButtonZ;
    node->raycastTarget = true;
    node->AddComponent<Image>()->sprite = "icon/boost";
    node->AddComponent<Button>()->AddListener([boosts] { boosts->OpenBoostScreen(); });
    boosts->buttonAnim = node->AddComponent<Animator>();
    boosts->buttonAnim->Play("BoostOut");  // out of sight until a boost is on offer
    auto* particles = node->AddComponent<ParticleEmitter>();
    particles->color = Color::FromHex(0xFFE07A);
    particles->defaultBurst = 14;
    boosts->boostReadyParticles = particles;

    Node* bar = scene.CreateNode("BoostTimer");
    bar->position = {layout::kCanvasWidth / 2, layout::kBoostButton.y};
    bar->size = {300.0f, 16.0f};
    bar->z = kBoostButtonZ;
    auto* progress = bar->AddComponent<ProgressBar>();
    progress->fillColor = Color::FromHex(0xF2B13A);
    progress->value = 1.0f;
    boosts->boostTimer = progress;
    bar->SetActive(false);
}

void BuildBoostScreens(Scene& scene, Node* screens, BoostController* boosts) {
    Node* panel = nullptr;
    auto* boost = MakeScreen<UIScreen>(scene, screens, "BoostScreen", kBoostPanel, panel);
    MakeText(scene, "BoostTitle", panel, {0.0f, -160.0f}, {380.0f, 50.0f}, "Boost!", 36.0f);
    MakePicture(scene, "BoostIcon", panel, {0.0f, -85.0f}, {80.0f, 80.0f}, "icon/boost");
    boosts->boostText = MakeText(scene, "BoostText", panel, {0.0f, 15.0f}, {380.0f, 90.0f},
                                 "Activate a boost!", 24.0f);
    MakeButton(scene, "BoostActivateButton", panel, {0.0f, 100.0f}, kWideButton, "Activate",
               [boosts] { boosts->PressActivate(); });
    MakeButton(
        scene, "BoostCloseButton", panel, {0.0f, 175.0f}, {180.0f, 56.0f}, "Later",
        [boost] { boost->Close(); }, 22.0f);
    boosts->boostScreen = boost;

    auto* super = MakeScreen<UIScreen>(scene, screens, "SuperScreen", kBoostPanel, panel);
    MakeText(scene, "SuperTitle", panel, {0.0f, -160.0f}, {380.0f, 50.0f}, "Supercharge!", 36.0f);
    MakePicture(scene, "SuperIcon", panel, {0.0f, -85.0f}, {80.0f, 80.0f}, "icon/star");
    boosts->superText =
        MakeText(scene, "SuperText", panel, {0.0f, 15.0f}, {380.0f, 90.0f}, "", 24.0f);
    MakeButton(scene, "SuperWatchButton", panel, {0.0f, 100.0f}, kWideButton, "Watch a video",
               [boosts] { boosts->RunSuperBoost(); });
    MakeButton(
        scene, "SuperSkipButton", panel, {0.0f, 175.0f}, {220.0f, 56.0f}, "No thanks",
        [boosts] { boosts->SkipSuper(); }, 22.0f);
    boosts->superScreen = super;
}

}  // namespace yr
