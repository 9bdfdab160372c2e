/*
 * Builds the hearts screen and the top bar's prestige button, and hands the menu pointers to the
 * widgets it changes later. The pop-up and the overlay are children of the screen's node, so they
 * belong to the menu that their buttons and fields refer to. Both start hidden, and SoulGemMenu
 * switches them on and off. Positions are relative to the parent, with y growing downwards: the
 * title sits at -310 and the close button at 310.
 */
#include "progression/SoulGemMenuScreen.h"

#include <fmt/format.h>

#include "foundation/Layout.h"
#include "platform/ParticleEmitter.h"
#include "platform/lang/Translator.h"
#include "progression/HeartProgress.h"
#include "progression/SoulGemMenu.h"
#include "shell/WidgetFactory.h"

namespace yr {

using namespace widgets;

namespace {

constexpr float kFont = 24.0f;
constexpr Vec2 kHalfButton{190.0f, 60.0f};
const Color kHeart = Color::FromHex(0xFF7A8A);
constexpr Color kOverlay{0.05f, 0.0f, 0.02f, 0.85f};

// Builds the confirmation as a full-canvas backdrop with a box on it. The backdrop is a raycast
// target, so a tap beside the box does not reach the reset button underneath.
void BuildPopup(Scene& scene, Node* screenNode, SoulGemMenu* menu) {
    Node* popup = MakeNode(scene, "SoulGemConfirm", screenNode, {0.0f, 0.0f}, kCanvas);
    popup->raycastTarget = true;
    popup->AddComponent<Image>()->color = kBackdrop;
    Node* box = MakeNode(scene, "SoulGemConfirmPanel", popup, {0.0f, 0.0f}, {440.0f, 320.0f});
    box->raycastTarget = true;
    box->AddComponent<Image>()->sprite = "panel";
    // Left empty because SoulGemMenu::Open() writes the question with the current reward.
    menu->areYouSureText =
        MakeText(scene, "SoulGemQuestion", box, {0.0f, -55.0f}, {400.0f, 140.0f}, "", 24.0f);
    // Two 190-wide buttons centred at -100 and 100 span -195 to -5 and 5 to 195, which leaves a
    // gap of 10 and fits the 440-wide box.
    MakeButton(
        scene, "SoulGemConfirmButton", box, {-100.0f, 95.0f}, kHalfButton, "Reset",
        [menu] { menu->KickOffReset(); }, kFont);
    MakeButton(
        scene, "SoulGemCancelButton", box, {100.0f, 95.0f}, kHalfButton, "Not yet",
        [menu] { menu->ClosePopup(); }, kFont);
    popup->SetActive(false);
    menu->areYouSure = popup;
}

void BuildOverlay(Scene& scene, Node* screenNode, SoulGemMenu* menu) {
    Node* overlay = MakeNode(scene, "SoulGemOverlay", screenNode, {0.0f, 0.0f}, kCanvas);
    overlay->raycastTarget = true;  // nothing under it takes a touch during the reset
    // Keeps the overlay above the confirmation, which stays active underneath until
    // ResetEverything() hides it.
    overlay->z = 10.0f;
    overlay->AddComponent<Image>()->color = kOverlay;
    MakePicture(scene, "SoulGemOverlayHeart", overlay, {0.0f, -80.0f}, {150.0f, 150.0f},
                "icon_heart");
    // ResetRoutine() rewrites this text at each step of the count.
    menu->soulGemBoostText =
        MakeText(scene, "SoulGemBoost", overlay, {0.0f, 50.0f}, {400.0f, 80.0f}, "+0%", 64.0f);
    menu->soulGemBoostText->bold = true;
    menu->soulGemBoostText->color = kHeart;
    MakeText(scene, "SoulGemBoostCaption", overlay, {0.0f, 110.0f}, {420.0f, 30.0f},
             "to all income, for good", 22.0f);
    auto* particles = overlay->AddComponent<ParticleEmitter>();
    particles->color = kHeart;
    particles->speed = 260.0f;
    particles->lifetime = 1.0f;
    particles->defaultBurst = 40;
    menu->particles = particles;
    // Hidden only after its parts are built; ResetRoutine() shows it before it plays the
    // particles.
    overlay->SetActive(false);
    menu->resetOverlay = overlay;
}

}  // namespace

// Builds the panel from top to bottom, then the pop-up and the overlay under the screen's node
// rather than the panel, so that they can cover the whole canvas. The "0" and "+0" are
// placeholders that Open() replaces each time the screen is shown.
SoulGemMenu* BuildSoulGemMenu(Scene& scene, Node* screens, double requirement,
                              const PrestigeParts& parts) {
    Node* panel = nullptr;
    auto* menu =
        MakeScreen<SoulGemMenu>(scene, screens, "SoulGemMenu", layout::kPanelSize, panel, parts);
    menu->requirement = requirement;
    MakeText(scene, "SoulGemTitle", panel, {0.0f, -310.0f}, {400.0f, 50.0f}, "Hearts", 36.0f);
    MakeText(scene, "SoulGemExplain", panel, {0.0f, -254.0f}, {420.0f, 66.0f},
             "Every heart adds 1% to all income, for good.", 18.0f);
    // What a reset keeps and what starts again, before the player decides.
    MakeText(scene, "SoulGemKeeps", panel, {0.0f, -158.0f}, {420.0f, 124.0f},
             "A reset keeps your gems, slot levels and treats.\nSmithies, boards, gold and gold "
             "upgrades start again.",
             17.0f)
        ->color = Color::FromHex(0xF2E3C9);
    MakeText(scene, "SoulGemHeldCaption", panel, {0.0f, -62.0f}, {300.0f, 28.0f}, "Hearts held",
             20.0f);
    MakePicture(scene, "SoulGemHeldIcon", panel, {-50.0f, -20.0f}, {44.0f, 44.0f}, "icon_heart");
    menu->currentSoulGems = MakeText(scene, "SoulGemCurrent", panel, {50.0f, -20.0f},
                                     {140.0f, 52.0f}, "0", 34.0f, TextAlign::Left);
    MakeText(scene, "SoulGemGainCaption", panel, {0.0f, 30.0f}, {300.0f, 28.0f},
             "A reset now gives", 20.0f);
    menu->resetSoulGems =
        MakeText(scene, "SoulGemReward", panel, {0.0f, 80.0f}, {300.0f, 90.0f}, "+0", 52.0f);
    menu->resetSoulGems->bold = true;
    menu->resetSoulGems->color = kHeart;
    auto* requirementText =
        MakeText(scene, "SoulGemRequirement", panel, {0.0f, 150.0f}, {420.0f, 64.0f}, "", 17.0f);
    // Formatted once, here. A later change to menu->requirement would move the threshold but leave
    // this sentence showing the old number.
    requirementText->text = Tr("Earn more gold this run: a reset needs at least {0} hearts.",
                               fmt::format("{}", requirement));
    // The menu gets the node, not the label, because Open() only shows or hides the notice.
    menu->meetRequirement = requirementText->GetNode();
    // Opens the confirmation and resets nothing itself; only the pop-up's button reaches
    // KickOffReset().
    menu->resetButton = MakeButton(
        scene, "SoulGemResetButton", panel, {0.0f, 218.0f}, {300.0f, 64.0f}, "Reset",
        [menu] { menu->OpenPopup(); }, kFont);
    MakeButton(
        scene, "SoulGemCloseButton", panel, {0.0f, 310.0f}, kHalfButton, "Close",
        [menu] { menu->Close(); }, kFont);
    BuildPopup(scene, menu->GetNode(), menu);
    BuildOverlay(scene, menu->GetNode(), menu);
    return menu;
}

// Returns the button's node, still inactive, so that the caller can hand it to whatever decides
// when it appears. The bar's position is subtracted because a child is placed relative to its
// parent, while kHeartButton is given in the same space as the bar.
Node* BuildPrestigeButton(Scene& scene, Node* topBar, SoulGemMenu* menu,
                          const CurrencyController& currency) {
    // Between the vault and the income label: a grey heart that fills with red as the run
    // earns hearts, lit once a reset is allowed.
    Button* button = MakeButton(
        scene, "PrestigeButton", topBar, layout::kHeartButton - topBar->position, {52.0f, 52.0f},
        "", [menu] { menu->Open(); }, kFont);
    auto* progress = button->GetNode()->AddComponent<HeartProgress>(currency);
    progress->menu = menu;
    progress->back = button->GetNode()->GetComponent<Image>();
    progress->empty = MakePicture(scene, "PrestigeButtonIcon", button->GetNode(), {0.0f, 0.0f},
                                  {40.0f, 40.0f}, "icon_heart");
    progress->empty->greyed = true;
    // Same picture, size and centre as the grey heart, so the filled part covers exactly the
    // matching part of the grey one. It starts at 0, which leaves only the grey heart visible.
    progress->fill = MakePicture(scene, "PrestigeButtonFill", progress->empty->GetNode(),
                                 {0.0f, 0.0f}, {40.0f, 40.0f}, "icon_heart");
    progress->fill->fill = FillMethod::Vertical;
    progress->fill->fillAmount = 0.0f;
    button->GetNode()->SetActive(false);
    return button->GetNode();
}

}  // namespace yr
