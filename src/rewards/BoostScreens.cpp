/*
 * Builds the widgets through which the player meets a boost: the status-row button with its timer
 * bar, and the plain and supercharge screens. The click handlers call the controller, and the
 * widgets it changes later are stored in its public fields. Apart from the button's first
 * animation, no boost logic runs here; the controller decides when things show and what the texts
 * say.
 */
#include "rewards/BoostScreens.h"

#include "foundation/Layout.h"
#include "platform/ParticleEmitter.h"
#include "platform/ProgressBar.h"
#include "rewards/BoostController.h"
#include "shell/HudBar.h"
#include "shell/UIScreen.h"
#include "shell/WidgetFactory.h"

namespace yr {

namespace {

using namespace widgets;
constexpr Vec2 kButtonSize{44.0f, 44.0f};
constexpr Vec2 kBoostPanel{440.0f, 480.0f};
constexpr Vec2 kWideButton{300.0f, 70.0f};

}  // namespace

void BuildBoostButton(Scene& scene, HudBar& hud, BoostController* boosts) {
    // At the right end of the status row, the running boost's bar beside it.
    Node* node = scene.CreateNode("BoostButton", hud.StatusRowNode());
    node->size = kButtonSize;
    node->raycastTarget = true;
    node->AddComponent<Image>()->sprite = "icon/boost";
    // The listener keeps the raw pointer, so the controller has to live as long as the button can
    // be clicked.
    node->AddComponent<Button>()->AddListener([boosts] { boosts->OpenBoostScreen(); });
    boosts->buttonAnim = node->AddComponent<Animator>();
    boosts->buttonAnim->Play("BoostOut");  // out of sight until a boost is on offer
    auto* particles = node->AddComponent<ParticleEmitter>();
    particles->color = Color::FromHex(0xFFE07A);
    // Not the size of the repeated sparkle, for which the controller passes its own smaller count.
    particles->defaultBurst = 14;
    boosts->boostReadyParticles = particles;
    hud.AddToStatusRow(StatusRow::kBoostButton, node, StatusRow::Place::Right);

    Node* bar = scene.CreateNode("BoostTimer", hud.StatusRowNode());
    bar->size = {0.0f, 16.0f};
    auto* progress = bar->AddComponent<ProgressBar>();
    progress->fillColor = Color::FromHex(0xF2B13A);
    progress->value = 1.0f;
    boosts->boostTimer = progress;
    // Hidden until RunBoost shows it for the length of a boost.
    bar->SetActive(false);
    hud.AddToStatusRow(StatusRow::kBoostBar, bar, StatusRow::Place::Stretch);
}

void BuildBoostScreens(Scene& scene, Node* screens, BoostController* boosts) {
    // MakeScreen sets this through its parameter, and both screens share it: widgets made after
    // the second call land on the supercharge panel, so the order of the calls matters.
    Node* panel = nullptr;
    auto* boost = MakeScreen<UIScreen>(scene, screens, "BoostScreen", kBoostPanel, panel);
    MakeText(scene, "BoostTitle", panel, {0.0f, -195.0f}, {380.0f, 50.0f}, "Boost!", 36.0f);
    MakePicture(scene, "BoostIcon", panel, {0.0f, -122.0f}, {76.0f, 76.0f}, "icon/boost");
    // A stand-by text that OpenBoostScreen replaces with the drawn boost's description.
    boosts->boostText = MakeText(scene, "BoostText", panel, {0.0f, -20.0f}, {380.0f, 116.0f},
                                 "Activate a boost!", 21.0f);
    MakeButton(scene, "BoostActivateButton", panel, {0.0f, 90.0f}, kWideButton, "Activate",
               [boosts] { boosts->PressActivate(); });
    // Only closes the screen. The controller's state is untouched, so the offer stays and the
    // button can open it again.
    MakeButton(
        scene, "BoostCloseButton", panel, {0.0f, 170.0f}, {180.0f, 56.0f}, "Later",
        [boost] { boost->Close(); }, 22.0f);
    boosts->boostScreen = boost;

    auto* super = MakeScreen<UIScreen>(scene, screens, "SuperScreen", kBoostPanel, panel);
    MakeText(scene, "SuperTitle", panel, {0.0f, -195.0f}, {380.0f, 50.0f}, "Supercharge!", 36.0f);
    MakePicture(scene, "SuperIcon", panel, {0.0f, -130.0f}, {64.0f, 64.0f}, "icon/star");
    // Empty until SetupSuperScreen fills in the supercharged values.
    boosts->superText =
        MakeText(scene, "SuperText", panel, {0.0f, -42.0f}, {380.0f, 108.0f}, "", 19.0f);
    Label* warning = MakeText(scene, "SuperWarning", panel, {0.0f, 40.0f}, {390.0f, 54.0f},
                              "Your board is full: merge first, or new items have no room", 15.0f);
    warning->color = Color::FromHex(0xFFB14A);
    warning->GetNode()->SetActive(false);
    // The controller gets the node rather than the label, because it only shows or hides the
    // warning; SetupSuperScreen decides that each time from the boost's kind and the free slots.
    boosts->superWarning = warning->GetNode();
    MakeButton(scene, "SuperWatchButton", panel, {0.0f, 105.0f}, kWideButton, "Watch a video",
               [boosts] { boosts->RunSuperBoost(); });
    // Declining the advert does not give up the boost: SkipSuper closes the screen and starts the
    // plain one.
    MakeButton(
        scene, "SuperSkipButton", panel, {0.0f, 180.0f}, {220.0f, 56.0f}, "No thanks",
        [boosts] { boosts->SkipSuper(); }, 22.0f);
    boosts->superScreen = super;
}

}  // namespace yr
